#pragma once

#include <span>

#include "engine/render/pixel_rule.h"

namespace vorl {

/// Blends one colour over a run of pixels by the painter's rule, byte for byte as `Mix` does: with
/// the processor's vector unit four pixels at a time where there is one (always on x86-64), else
/// one at a time.
class SpanBlend {
public:
#ifdef __SSE2__
    static constexpr bool kFourAtATime = true;
#else
    static constexpr bool kFourAtATime = false;
#endif

    /// The colour's channels lie between 0 and 1.
    SpanBlend(Lanes color, BlendMode blend) : color_(color), blend_(blend) {}

    /// Leaves every pixel opaque.
    void Paint(std::span<Pixel> pixels) const;

private:
    Lanes color_;
    BlendMode blend_;
};

}  // namespace vorl
