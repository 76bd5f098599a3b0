#pragma once

#include "engine/render/draw_list.h"

namespace vorl {

/// The screen cannot show one channel of a texture, so this lays the four out as white shapes in
/// the quarters of a new one. That is kept, and follows the packed one for as long as it lives.
const Texture& UnpackChannels(const Texture& packed);

/// The white vertex that shows, from the unpacked texture, the channel that this one's colour
/// picks.
Vertex PickChannel(const Vertex& vertex);

}  // namespace vorl
