#pragma once

#include <vector>

namespace vorl {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    /// How an editor ties the two tangents. It does not change the curve.
    int tangentMode = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve through its keys.
struct AnimationCurve {
    /// In order of time.
    std::vector<Keyframe> keys;

    /// False, and no change, when there is a key at that time already.
    bool AddKey(const Keyframe& key);
    /// Level beyond the first and the last key; 0 without keys.
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace vorl
