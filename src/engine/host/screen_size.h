#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace vorl {

/// Reads a size such as "480x854". Throws, with a line fit for the player, unless it is a portrait
/// between 9:21 and 3:4.
Vec2 ParseScreenSize(std::string_view text);

/// The largest rectangle of whole pixels with that aspect, in the middle of the available ones.
Rect Letterbox(Vec2 available, float aspect);

}  // namespace vorl
