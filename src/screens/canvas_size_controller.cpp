/*
 * Sets the camera's orthographic size on waking, from the aspect alone, and on the first frame
 * resizes and shifts its own canvas object to the safe area. Aspects that match neither case keep
 * the camera's existing size.
 */
#include "screens/canvas_size_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "framework/core/log.h"
#include "services/native/native_wrappers.h"

namespace vorl {
namespace {

// Aspects are in hundredths.
constexpr int kTabletAspect = 75;
constexpr float kTabletCameraSize = 1.34f;
/// Up to this aspect the view keeps its width and grows taller.
constexpr int kTallAspect = 55;
constexpr float kTallHalfWidth = 0.8f;

}  // namespace

void CanvasSizeController::OnWake() {
    // Rounding lets an aspect such as 0.7496 count as 75.
    const auto aspectInt = std::lrint(mCamera->aspect() * 100);
    if (aspectInt == kTabletAspect) {
        mCamera->orthographicSize = kTabletCameraSize;
    } else if (aspectInt <= kTallAspect) {
        // An aspect of 0.5 gives 1.6 and one of 0.4 gives 2.
        mCamera->orthographicSize = kTallHalfWidth / mCamera->aspect();
    }
}

void CanvasSizeController::OnFirstFrame() {
    const Rect safe = ScreenSafeArea::GetScreenSafeRect();
    const float farMargin = 1 - safe.height - safe.y;
    const Vec2 view = Canvas::viewSize();
    const Vec2 size = view * safe.size();
    // With y = 0.1 and height = 0.9 the far margin is 0, and the centre moves by -0.05 of the
    // view's height.
    const Vec2 position =
        view / 2.0f * Vec2(safe.x - (1 - safe.width - safe.x), farMargin - safe.y);
    object().rect().setSizeDelta(size).setAnchoredPosition(position);

    Log::Green(fmt::format("screenSafeRectBottom: {}", farMargin));
    Log::Green(fmt::format("mCamera.orthographicSize: {}", mCamera->orthographicSize));
    Log::Green(
        fmt::format("screenSafeRect: ({}, {}, {}, {})", safe.x, safe.y, safe.width, safe.height));
    Log::Green(
        fmt::format("sizeDelta: ({}, {}), ({}, {})", size.x, size.y, position.x, position.y));
}

}  // namespace vorl
