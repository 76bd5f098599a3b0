/*
 * Emits stars from a routine: a burst first, then one star at a time at `generationRate`, until
 * the countdown runs out or the emitter is stopped. Each star is an instance of a randomly picked
 * template, placed outside the hole and tinted. `starsTemplates` must hold at least one template
 * before the first star, because the pick is looked up with `at`, which throws on an empty vector.
 */
#include "screens/widgets/stars_effect_controller.h"

#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/ui/frame_animator.h"
#include "framework/widgets/widgets.h"

namespace vorl {
namespace {

constexpr int kFirstBurst = 20;
constexpr int kMostDraws = 20;

Template SparkleTemplate(float framesPerSecond) {
    return {"Sparkle", [framesPerSecond](SceneObject& root) {
                const Frames frames = Resources::GetFrames("ui/sparkle");
                root.Add<Image>(frames.data()).FitRectToSprite();
                root.Add<FrameAnimator>(
                    FrameAnimator::Clip{frames, framesPerSecond, FrameAnimator::Then::Destroy});
            }};
}

/// An even number within about half the span of 0.
float DrawCoordinate(float span) {
    // The cast cuts towards 0: a span of 50 gives -12, so the results run from -24 to 24.
    const auto low = static_cast<int>(-span / 4);
    return static_cast<float>(2 * Random::cosmetic().Range(low, 1 - low));
}

}  // namespace

void StarsEffectController::OnFirstFrame() {
    if (activateEmitterOnStart) ActivateEmitter();
}

void StarsEffectController::OnFrame() {
    if (generationTime_.Tick()) generatorRoutine_.Stop();
}

void StarsEffectController::ActivateEmitter() {
    // Has to come first: it ends the routine of an earlier activation, so that two never emit
    // together, and it winds the countdown up to the full `timeout`.
    StopEmitter();
    generatorRoutine_ = StartRoutine(Emit());
}

void StarsEffectController::StopEmitter() {
    generationTime_ = {timeout};
    generatorRoutine_.Stop();
}

Routine StarsEffectController::Emit() {
    for (int i = 0; i < kFirstBurst; ++i) AddStarOnPosition(StarPosition());
    while (true) {
        co_await Seconds(1 / generationRate);
        AddStarOnPosition(StarPosition());
    }
}

Vec2 StarsEffectController::StarPosition() const {
    const Vec2 size = object().rect().size();
    Vec2 point{0};
    // The limit ends the search even when the hole covers the whole rectangle; the last point
    // drawn is then used as it is.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        point = {DrawCoordinate(size.x), DrawCoordinate(size.y)};
        // Clamping leaves a point unchanged only when it is within the hole, edges included.
        const bool inHole = point == glm::clamp(point, holeRect.min(), holeRect.max());
        if (holeRect.width == 0 || holeRect.height == 0 || !inHole) break;
    }
    return point;
}

void StarsEffectController::AddStarOnPosition(Vec2 position) {
    const int pick = Random::cosmetic().Range(0, static_cast<int>(starsTemplates.size()));
    SceneObject& star = Instantiate(starsTemplates.at(pick), &object());
    star.setSiblingIndex(0);
    star.rect().setAnchoredPosition(position);
    star.Get<Image>().color = starsColor;
}

StarsEffectController& AddStarsEffect(SceneObject& parent, Vec2 position, Vec2 size, Color color) {
    auto& effect = AddBox(parent, "StarsEffect", position, size).Add<StarsEffectController>();
    effect.activateEmitterOnStart = false;
    effect.starsColor = color;
    // Three speeds make stars that were lit together go out at different times.
    effect.starsTemplates = {SparkleTemplate(6), SparkleTemplate(9), SparkleTemplate(13)};
    return effect;
}

}  // namespace vorl
