#pragma once

#include "bake/art.h"
#include "bake/glyphs.h"
#include "engine/resources/baked_formats.h"

namespace vorl {

/// Lays every frame and glyph, and a white pixel, on one picture. Each is framed by a copy of its
/// own edge, so a sample that strays over the edge shows neither a neighbour nor a gap.
BakedAtlas PackAtlas(std::span<const SpriteArt> sprites, const GlyphSet& glyphs);

}  // namespace vorl
