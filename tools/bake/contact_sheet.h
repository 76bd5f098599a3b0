#pragma once

#include "bake/art.h"
#include "bake/glyphs.h"

namespace vorl {

/// An enlarged picture of every frame, for an artist to look at. With glyphs, each sprite stands
/// under its name.
Picture DrawContactSheet(std::span<const SpriteArt> sprites, const GlyphSet& glyphs);

}  // namespace vorl
