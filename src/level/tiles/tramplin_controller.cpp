/*
 * Plays a short spring animation and switches the collider off for part of it. ActivateTramplin
 * starts both, and OnUpdate counts them down separately: the collider is back after 0.1 seconds,
 * while the frames run for 0.06 + 0.2 = 0.26.
 */
#include "level/tiles/tramplin_controller.h"

#include <array>

#include "level/effects/effect_templates.h"
#include "level/level_object/template_parts.h"

namespace vorl {
namespace {

/// Seconds that each frame shows while the tramplin springs.
constexpr std::array kFrameTimes{0.0f, 0.06f, 0.2f};
constexpr float kDeactivationTime = 0.1f;

}  // namespace

void TramplinController::ActivateTramplin() {
    bCollider->setEnabled(false);
    deactivation_.left = kDeactivationTime;
    frameIndex_ = 1;
    frameTimeLeft_ = kFrameTimes[frameIndex_];
    sr().sprite = &sprites[frameIndex_];
}

void TramplinController::OnRotated(int turn) {
    // A clockwise turn takes (1, 1) to (1, -1), an anticlockwise one to (-1, 1).
    direction = Rotate(direction, turn > 0 ? -90 : 90);
}

void TramplinController::OnReset() {
    DotController::OnReset();
    frameIndex_ = 0;
    sr().sprite = sprites.data();
    // The direction doubles as the scale: its signs mirror one drawing into all four diagonals, so
    // set it before the reset.
    object().setLocalPose({.position = object().localPosition(), .scale = direction});
    bCollider->setEnabled(true);
}

void TramplinController::OnUpdate() {
    DotController::OnUpdate();
    if (deactivation_.Tick()) bCollider->setEnabled(true);
    if (frameIndex_ == 0) return;

    frameTimeLeft_ -= Time::delta();
    if (frameTimeLeft_ > 0) return;
    frameIndex_ = (frameIndex_ + 1) % static_cast<int>(kFrameTimes.size());
    // Adding carries the overshoot along: a frame that ends 0.01 late leaves the next 0.19 of its
    // 0.2 seconds.
    frameTimeLeft_ += kFrameTimes[frameIndex_];
    sr().sprite = &sprites[frameIndex_];
}

Template TramplinTemplate() {
    return {"Tramplin", [](SceneObject& root) {
                auto& tramplin = root.Add<TramplinController>();
                tramplin.sprites = AddAnimatedSprite(root, "tile/tramplin", SortingOrder::kTile);
                tramplin.bCollider = AddBody(root, Tags::kTramplin, HalfSize::kTile);
                tramplin.destroyEffectTemplate = DotPickEffectTemplate();
            }};
}

}  // namespace vorl
