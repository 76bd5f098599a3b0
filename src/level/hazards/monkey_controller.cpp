/*
 * Takes a monkey through entering, idling, attacking and leaving, at a height kept relative to the
 * camera by offsetY_. Frame updates run the delays, the throw and most changes of state, while
 * fixed updates move the offset and place the object. The two meet in state_: arriving at
 * attackOffsetY starts the idle timer, and climbing back to initOffsetY removes the monkey. A
 * separate trigger asks the game controller for monkeys when the player touches it.
 */
#include "level/hazards/monkey_controller.h"

#include "level/effects/level_sound.h"
#include "level/hazards/rock_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr float kAttackDelay = 1.5f;
constexpr float kAttackTime = 1;
constexpr float kClimbSpeed = 1;
constexpr Vec2 kRockOffset{0, -0.05f};

/// The bob runs out to one time and jumps back to the other before it reverses, like a tug on the
/// vine.
constexpr float kBobLimit = 0.15f;
constexpr float kBobRebound = 0.1f;
constexpr float kBobSpeed = 0.2f;

}  // namespace

void MonkeyController::CancelAttack() {
    // Once below its starting height the monkey has come in and must climb out; otherwise it can
    // go at once.
    if (offsetY_ < initOffsetY) {
        Leave();
    } else {
        RemoveWithEffect(false);
    }
}

void MonkeyController::OnReset() {
    state_ = MonkeyState::Undefined;
    offsetY_ = initOffsetY;
    FollowCamera();
    animation_.frames = spritesIdle;
    animation_.Restart(sr());
}

void MonkeyController::OnUpdate() {
    if (state_ == MonkeyState::Undefined) {
        // The countdown uses up enterDelay itself and OnReset does not refill it, so each use that
        // should wait needs a new value.
        enterDelay -= Time::delta();
        if (enterDelay > 0) return;
        state_ = MonkeyState::Enter;
        PlaySound(moveInAudio);
        return;
    }
    // The else keeps the attack timer, which Throw has just set, from ticking in the same frame.
    if (state_ == MonkeyState::Idle && stateTimer_.Tick()) {
        Throw();
    } else if (state_ == MonkeyState::Attack && stateTimer_.Tick()) {
        Leave();
    }
    animation_.Loop(sr());
}

void MonkeyController::OnFixedUpdate() {
    const float climb = kClimbSpeed * Time::delta();
    switch (state_) {
        case MonkeyState::Undefined: return;
        case MonkeyState::Enter:
            // The maximum stops the descent exactly at attackOffsetY, which lets the test below
            // end the entry. This needs attackOffsetY to lie below initOffsetY.
            offsetY_ = std::max(offsetY_ - climb, attackOffsetY);
            if (offsetY_ > attackOffsetY) break;
            state_ = MonkeyState::Idle;
            stateTimer_.left = kAttackDelay;
            bobDirection_ = -1;
            break;
        case MonkeyState::Idle:
        case MonkeyState::Attack: Bob(); break;
        case MonkeyState::Exit:
            offsetY_ += climb;
            if (offsetY_ < initOffsetY) break;
            RemoveWithEffect(false);
            // Returning here, not breaking, keeps a removed monkey from being placed again.
            return;
    }
    FollowCamera();
}

void MonkeyController::Throw() {
    state_ = MonkeyState::Attack;
    stateTimer_.left = kAttackTime;
    animation_.frames = spritesAttack;
    animation_.Restart(sr());
    Spawn(rockTemplate, *object().parent(), object().localPosition() + kRockOffset);
    PlaySound(attackAudio);
}

void MonkeyController::Leave() {
    state_ = MonkeyState::Exit;
    PlaySound(moveOutAudio);
}

void MonkeyController::Bob() {
    bobTime_ += Time::delta() * bobDirection_;
    if (std::abs(bobTime_) > kBobLimit) {
        // Uses the old direction, so it must come before the reversal. Going down, the time passes
        // -0.15, jumps to -0.1 and then rises to 0.15, about 0.25 s later. In height, the jump is
        // from 0.03 to 0.02 off the middle.
        bobTime_ = bobDirection_ * kBobRebound;
        bobDirection_ = -bobDirection_;
    }
    offsetY_ = attackOffsetY + bobTime_ * kBobSpeed;
}

void MonkeyController::FollowCamera() {
    object().setLocalPosition(
        {object().localPosition().x, gc->cTransform().position().y + offsetY_});
}

void TriggerMonkey::OnContactEnter(Collider& other) {
    // The removed test keeps a further contact from adding the monkeys twice.
    if (removed() || other.object().tag != Tags::kPlayer) return;
    if (monkeysCount > 0) gc->AddMonkeys(monkeysCount, object().localPosition().x);
    RemoveWithEffect(false);
}

Template MonkeyTemplate() {
    return {"Monkey", [](SceneObject& root) {
                root.tag = Tags::kMonkey;
                auto& monkey = root.Add<MonkeyController>();
                monkey.spritesIdle = AddAnimatedSprite(root, "hazard/monkey", SortingOrder::kEffect,
                                                       Palette::kGreen);
                monkey.spritesAttack = Resources::GetFrames("hazard/monkey_attack");
                monkey.rockTemplate = RockTemplate();
                monkey.moveInAudio = Resources::GetClip("monkey_move_in");
                monkey.moveOutAudio = Resources::GetClip("monkey_move_out");
                monkey.attackAudio = Resources::GetClip("monkey_attack");
            }};
}

Template TriggerMonkeyTemplate() {
    return {"TriggerMonkey", [](SceneObject& root) {
                root.Add<BoxCollider>(HalfSize::kTile);
                root.Add<TriggerMonkey>();
            }};
}

}  // namespace vorl
