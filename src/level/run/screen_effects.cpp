#include "level/run/screen_effects.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// Each of a short shake's two tilts lasts this long for a degree of amplitude.
constexpr float kTiltTime = 0.03f;
constexpr float kSwingRate = 10;
constexpr float kSwingTolerance = 0.1f;

constexpr float kShortBlinkRate = 5;
constexpr float kLongBlinkRates[] = {9, 6, 3};
/// A flash whose channels add up to no more than this is over.
constexpr float kDark = 0.1f;

}  // namespace

Routine ScreenEffects::ShakeGame(float amplitude, bool shortShake) {
    SceneObject& camera = gc().cTransform();
    float side = Random::cosmetic().Range(0, 2) == 0 ? -1 : 1;
    if (shortShake) {
        for (const float tilt : {side, -side}) {
            camera.setLocalAngle(amplitude * tilt);
            co_await Seconds(amplitude * kTiltTime);
        }
    } else {
        for (; amplitude > 0; amplitude -= 1, side = -side) {
            co_await Swing(amplitude * side, amplitude * kSwingRate);
        }
        co_await Swing(0, kSwingRate);
    }
    camera.setLocalAngle(0);
}

Routine ScreenEffects::BlinkGame(bool shortBlinc, Color blinkColor) {
    if (shortBlinc) {
        co_await Flash(blinkColor, kShortBlinkRate);
    } else {
        for (const float rate : kLongBlinkRates) co_await Flash(blinkColor, rate);
    }
    gc().imageGameBg->color = kBlack;
}

Routine ScreenEffects::Swing(float target, float rate) {
    SceneObject& camera = gc().cTransform();
    // Signed, or a camera that leans by -1 degree would swing back the long way round.
    float angle = SignedAngle(camera.localAngle());
    while (std::abs(target - angle) > kSwingTolerance) {
        co_await EndOfFrame();
        angle = glm::mix(angle, target, Clamp01(Time::delta() * rate));
        camera.setLocalAngle(angle);
    }
}

Routine ScreenEffects::Flash(Color color, float rate) {
    while (color.r + color.g + color.b > kDark) {
        gc().imageGameBg->color = color;
        co_await EndOfFrame();
        color = Lerp(color, kBlack, Clamp01(Time::delta() * rate));
    }
}

}  // namespace vorl
