#pragma once

#include <memory>
#include <span>

#include "engine/render/draw_list.h"

namespace vorl {

/// Paints the list in memory by a graphics card's rules: pixel centres, nearest texels, and no
/// pixel twice along a shared edge. SDL's own software path takes flipped and turned quads for
/// plain rectangles, and so cannot stand in for the card.
std::unique_ptr<Texture> Screenshot(const DrawList& list);

/// The same into pixels of the screen's size, top row first, such as those of a window's texture.
void Rasterise(const DrawList& list, std::span<Pixel> picture);

}  // namespace vorl
