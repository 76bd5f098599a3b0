/*
 * One countdown decides the wall's state: while it runs, the wall is solid. ActivateWall starts
 * it, and OnUpdate runs it down, then either extends it for a resting hero or returns the wall to
 * its looping passable look. The tint is chosen from the same countdown.
 */
#include "level/tiles/timer_wall_controller.h"

#include "level/effects/level_sound.h"
#include "level/hero/player_controller.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// While the hero rests on it, the wall stays solid by this much at a time.
constexpr float kHeldTime = 0.01f;

}  // namespace

void TimerWallController::ActivateWall() {
    // A removed wall ignores the call, so neither the countdown nor the sound starts.
    if (removed()) return;
    activeTimer_.left = activeTime;
    sr_->sprite = spriteIdle;
    colorTimer_.Restart();
    UpdateColor();
    PlaySound(openAudio);
}

void TimerWallController::OnAwake() {
    sr_ = object().Get<SpriteRenderer>();
}

void TimerWallController::OnReset() {
    BecomePassable();
}

void TimerWallController::OnUpdate() {
    if (activeTimer_.Tick()) {
        if (playerController->onTimerWall == this) {
            // A short extension, not another full `activeTime`, lets the wall open soon after the
            // hero leaves.
            activeTimer_.left = kHeldTime;
        } else {
            BecomePassable();
            PlaySound(closeAudio);
        }
    }
    // Looping while solid would overwrite `spriteIdle`.
    if (!Activated()) animation.Loop(*sr_);
    if (colorTimer_.Tick()) UpdateColor();
}

void TimerWallController::UpdateColor() {
    sr_->color = Activated() ? gc->wallColor() : gc->dotColor();
}

void TimerWallController::BecomePassable() {
    // Zeroed before UpdateColor, which asks Activated() for the tint.
    activeTimer_.left = 0;
    animation.Restart(*sr_);
    UpdateColor();
}

Template TimerWallTemplate() {
    return {"TimerWall", [](SceneObject& root) {
                AddBody(root, Tags::kTimerWall, HalfSize::kTile, Layers::kTimerWall);
                auto& wall = root.Add<TimerWallController>();
                wall.animation.frames =
                    AddAnimatedSprite(root, "tile/timer_wall", SortingOrder::kTile);
                wall.spriteIdle = Resources::GetSprite("tile/timer_wall_solid");
                wall.openAudio = Resources::GetClip("timer_wall_open");
                wall.closeAudio = Resources::GetClip("timer_wall_close");
            }};
}

}  // namespace vorl
