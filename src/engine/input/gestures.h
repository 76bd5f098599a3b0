#pragma once

#include "engine/core/math.h"

namespace vorl {

// Whole gestures of `kKeyboardFinger`, which the UI does not feel. They show from the next frame
// on.

/// `direction` is a unit vector, with y upward.
void QueueSwipe(Vec2 direction);
/// The same within one frame, for the keys.
void QueueFlick(Vec2 direction);
void QueueDoubleTap();

}  // namespace vorl
