#pragma once

#include <vector>

#include "engine/core/color.h"

namespace vorl {

/// A colour and an opacity, each blended between keys of its own at times from 0 to 1. The keys may
/// stand in any order.
struct Gradient {
    struct ColorKey {
        /// Its alpha is not used.
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        /// Anything above 1 is opaque.
        float alpha = 1;
        float time = 0;
    };

    std::vector<ColorKey> colorKeys{{kWhite, 0}, {kWhite, 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    /// Level beyond the first and the last key; opaque white without keys.
    Color Evaluate(float time) const;
    /// Of both kinds of key, ascending and each once. A mesh needs vertices at these.
    std::vector<float> KeyTimes() const;
};

}  // namespace vorl
