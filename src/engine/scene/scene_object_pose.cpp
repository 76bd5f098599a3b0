#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace vorl {
namespace {

/// A step's turn of this many degrees or more is a change of facing, not a spin.
constexpr float kSharpestBlendedTurn = 45;
/// A step's move of this many world units or more is a teleport.
constexpr float kLongestBlendedMove = 0.5f;

}  // namespace

void SceneObject::setLocalPose(const Pose& pose) {
    const Pose normalized{pose.position, NormalizeAngle(pose.angle), pose.scale};
    BeforeMove();
    local_ = normalized;
    if (rect_) rect_->FollowObject();
}

void SceneObject::setLocalPosition(Vec2 position) {
    if (position != local_.position) setLocalPose({position, local_.angle, local_.scale});
}

void SceneObject::setLocalAngle(float degrees) {
    if (degrees != local_.angle) setLocalPose({local_.position, degrees, local_.scale});
}

void SceneObject::setLocalScale(Vec2 scale) {
    if (scale != local_.scale) setLocalPose({local_.position, local_.angle, scale});
}

const Pose& SceneObject::worldPose() const {
    if (worldStale_) {
        world_ = parent_ ? parent_->worldPose().ToOuter(local_) : local_;
        worldStale_ = false;
    }
    return world_;
}

void SceneObject::setPosition(Vec2 position) {
    setLocalPosition(parent_ ? parent_->worldPose().ToInner(position) : position);
}

void SceneObject::setAngle(float degrees) {
    setLocalAngle(parent_ ? parent_->worldPose().ToInner(Pose{.angle = degrees}).angle : degrees);
}

/// Children come first: they still need this object's old pose to note their own.
void SceneObject::BeforeMove() {
    for (SceneObject* child : children_) child->BeforeMove();
    if (Time::inStep() && activeInHierarchy_ && motion_.state == StepMotion::State::Still) {
        motion_ = {StepMotion::State::Moving, worldPose()};
        World::current().movedInStep_.emplace_back(this);
    }
    if (std::exchange(worldStale_, true)) return;
    for (const auto& component : components_) component->OnMoved();
}

void SceneObject::FinishStep() {
    if (motion_.state != StepMotion::State::Moving) return;
    const Pose& before = motion_.pose;
    const Pose& after = worldPose();
    Pose change{after.position - before.position, SignedAngle(after.angle - before.angle),
                after.scale - before.scale};
    if (glm::length(change.position) >= kLongestBlendedMove) change.position = {0, 0};
    if (std::abs(change.angle) >= kSharpestBlendedTurn) change.angle = 0;
    if (before.scale.x * after.scale.x < 0 || before.scale.y * after.scale.y < 0)
        change.scale = {0, 0};
    motion_ = {StepMotion::State::Moved, change};
}

void SceneObject::Snap() {
    if (Time::inStep() && motion_.state == StepMotion::State::Still) {
        World::current().movedInStep_.emplace_back(this);
    }
    motion_.state = Time::inStep() ? StepMotion::State::Snapped : StepMotion::State::Still;
    for (SceneObject* child : children_) child->Snap();
}

Pose SceneObject::drawnPose() const {
    // What was attached since the step has no motion of its own, and goes with its carrier.
    const SceneObject* mover = this;
    while (mover && !mover->blendsItself()) mover = mover->parent_;
    if (!mover) return worldPose();
    if (mover != this) return parent_->drawnPose().ToOuter(local_);

    const float ahead = 1 - Time::stepFraction();
    const Pose& now = worldPose();
    const Pose& change = motion_.pose;
    return {now.position - change.position * ahead, now.angle - change.angle * ahead,
            now.scale - change.scale * ahead};
}

}  // namespace vorl
