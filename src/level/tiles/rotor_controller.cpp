/*
 * Swings a group of tiles a quarter turn about the rotor, in fixed steps. DoRotation only arms the
 * turn; OnFixedUpdate derives the rotor's absolute angle from the elapsed time and passes the
 * change since the last step to whatever it carries. Membership is held at both ends, in the list
 * here and in the tile's `rc`, and stale entries are dropped before the list is walked in each
 * step. The last step rounds the load to the grid, tells the members and puts the rotor back to
 * angle 0.
 */
#include "level/tiles/rotor_controller.h"

#include "level/effects/level_sound.h"
#include "level/hero/player_controller.h"
#include "level/hero/player_prev_state_controller.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr float kQuarterTurn = 90;
/// Just short of a tile: a spike on the very next tile is out of reach, however that rounds.
constexpr float kSpikeReach = kTileSize - 0.002f;

}  // namespace

void RotorController::UpdateWithDirection(int direction) {
    direction_ = direction;
    object().setLocalScale(Vec2(direction, 1));
}

// This fills only the list: the tile's `rc` must name this rotor by the next step of a turn, or
// ForgetLostMembers drops it.
void RotorController::AddTile(SceneObject& tile) {
    children_.emplace_back(tile.Get<GameSuperObject>());
}

void RotorController::DoRotation() {
    rotationTimestamp_ = 0;
    rotationInProgress_ = true;
    PlaySound(rotationAudio);
}

void RotorController::UpdateColor(Color color) {
    iconTransform->Get<SpriteRenderer>().color = color;
}

void RotorController::OnReset() {
    rc = this;
    children_.clear();
    rotationInProgress_ = false;
    // The direction outlives the reset, so it may be set before or after it.
    object().setLocalPose({.position = object().localPosition(), .scale = Vec2(direction_, 1)});
    iconTransform->setLocalAngle(0);
    ListenUntilRemoved(GameController::DoRotorRotation, [this] { DoRotation(); });
    colorTimer_.Restart();
    UpdateColor(SpritesColor());
}

void RotorController::OnUpdate() {
    // The tint changes on the timer's ticks and not with the turn, so yellow can come and go a
    // little late.
    if (colorTimer_.Tick()) UpdateColor(SpritesColor());
}

void RotorController::OnFixedUpdate() {
    if (!rotationInProgress_) return;
    // The clamp keeps the turn from going past 90 degrees. At 0.06 of 0.12 seconds the share is
    // 0.5, and a clockwise rotor stands at -45.
    rotationTimestamp_ = std::min(rotationTimestamp_ + Time::delta(), rotationTime);
    // Settled before anything swings, because Swing takes a cleared flag as the sign of the last
    // step.
    rotationInProgress_ =
        rotationTimestamp_ < rotationTime && !Approximately(rotationTimestamp_, rotationTime);
    const float share = rotationInProgress_ ? rotationTimestamp_ / rotationTime : 1;
    const float angle = static_cast<float>(direction_) * -kQuarterTurn * share;
    // Going from -45 to -60 gives every carried object a step of -15.
    const float turn = angle - SignedAngle(object().localAngle());
    object().setLocalAngle(angle);

    ForgetLostMembers();
    for (const auto& member : children_) Swing(member->object(), turn);
    // The hero and the revive marker are not in the list; they ride only while their `onRotor`
    // names this rotor.
    if (playerController->onRotor == this) Swing(*playerTransform, turn);
    if (gc->playerPrevState->onRotor == this) Swing(gc->playerPrevState->object(), turn);

    HurtHeroWithSpikes();
    if (!rotationInProgress_) FinishTurn();
}

void RotorController::OnRemove(bool /*addEffect*/) {
    // A tile that already belongs to another rotor must leave the list first, or the loop would
    // wipe its new `rc`.
    ForgetLostMembers();
    for (const auto& member : children_) member->rc = nullptr;
    children_.clear();
}

Color RotorController::SpritesColor() const {
    return rotationInProgress_ ? gc->yellowColor() : gc->wallColor();
}

void RotorController::ForgetLostMembers() {
    std::erase_if(children_, [this](const auto& member) { return !member || member->rc != this; });
}

/// The last step of a turn sets its load down on the grid, so that rounding never adds up.
void RotorController::Swing(SceneObject& carried, float degrees) const {
    const Vec2 pivot = object().position();
    Vec2 arm = Rotate(carried.position() - pivot, degrees);
    float angle = carried.angle() + degrees;
    if (!rotationInProgress_) {
        // The arm is rounded relative to the pivot: 1.98 tiles become 2, and an angle of 89.7
        // becomes 90.
        arm = glm::round(arm / tileSize) * tileSize;
        angle = std::round(angle / kQuarterTurn) * kQuarterTurn;
    }
    carried.setPosition(pivot + arm);
    carried.setAngle(angle);
}

void RotorController::HurtHeroWithSpikes() const {
    for (const auto& member : children_) {
        SceneObject& tile = member->object();
        if (tile.tag == Tags::kSpikes &&
            glm::distance(tile.position(), playerTransform->position()) < kSpikeReach) {
            playerController->DamageByObject(tile, PositionAlign::Player);
        }
    }
}

/// The rotor begins every turn at angle 0; only its icon remembers the turns.
void RotorController::FinishTurn() {
    for (const auto& member : children_) member->OnRotated(direction_);
    // The icon has to add the rotor's angle before that is zeroed; the other way round it would
    // add 0 each time.
    iconTransform->setLocalAngle(iconTransform->localAngle() + object().localAngle());
    object().setLocalAngle(0);
    object().Snap();
}

Template RotorTemplate() {
    return {"Rotor", [](SceneObject& root) {
                AddWallBody(root);
                auto& rotor = root.Add<RotorController>();
                rotor.iconTransform = root.AddChild("Icon");
                AddSprite(*rotor.iconTransform, "tile/rotor", SortingOrder::kWall);
                rotor.rotationAudio = Resources::GetClip("rotation");
            }};
}

}  // namespace vorl
