/*
 * Holds the state of the batch being painted and paints runs of texels under one tint; `Take` must
 * come first, since `PaintTexelRuns` reads the texture and blend mode that it stores.
 */
#include "engine/render/software/brush.h"

namespace vorl {

Brush::Brush(std::span<Pixel> picture, glm::ivec2 size, ChannelOrder order)
    : picture_(picture),
      size_(size),
      order_(order),
      rowTexels_(static_cast<std::size_t>(size.x)),
      quadRuns_(static_cast<std::size_t>(size.x)) {}

void Brush::Take(const DrawList::Batch& batch, Rect clip) {
    texture_ = batch.texture;
    blend_ = batch.blend;
    clip_ = clip;
    // Nothing shows through a transparent texel, except where the picture is multiplied.
    skipsClear_ = batch.blend != BlendMode::Multiply;
}

bool Brush::PaintTexelRuns(std::span<Pixel> pixels, const TexelRuns& runs, Lanes tint, int offset) {
    const Tint& known = tint_ ? *tint_ : tints_.Of(tint, blend_);
    const Pixel* texels = texture_->pixels().data() + offset;
    const auto set = [pixels](std::size_t start, std::size_t end, Pixel pixel) {
        SetAll(pixels.subspan(start, end - start), pixel);
    };
    const auto blend = [&](std::size_t start, std::size_t end, Pixel texel) {
        blender_.Blend(pixels.subspan(start, end - start), Tinted(tint, texel), blend_);
    };
    // A texel of alpha 128 goes to `blend` and makes the result false, while one of alpha 255 is
    // set outright if `opaque` gives a pixel for it.
    return known.WithOpaque(
        [&](auto opaque) { return EachTexelRun(texels, runs, opaque, set, blend); });
}

}  // namespace vorl
