#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/painting_threads.h"
#include "engine/render/software/channel_order.h"

namespace vorl {

/// Paints the list into pixels of the screen's size, top row first, such as those of a window's
/// texture, by a graphics card's rules: pixel centres, nearest texels, and no pixel twice along a
/// shared edge. It paints in as many bands at once as the threads and `BandsFor` allow.
void Rasterise(const DrawList& list, std::span<Pixel> picture, PaintingThreads& threads,
               ChannelOrder order = ChannelOrder::Rgba);

/// The bands worth painting at once for a picture of that size, on the cores that there are.
int BandsFor(glm::ivec2 size);

}  // namespace vorl
