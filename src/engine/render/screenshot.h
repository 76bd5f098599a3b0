#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/software/rasterise.h"

namespace vorl {

/// Paints the list in memory, as `Rasterise` does. SDL's own software path takes flipped and turned
/// quads for plain rectangles, and so cannot stand in for the card.
/// It starts threads of its own for the bands of a large picture.
std::unique_ptr<Texture> Screenshot(const DrawList& list);

}  // namespace vorl
