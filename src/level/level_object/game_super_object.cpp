/*
 * Runs a level object's time between leaving the pool and returning to it. Reset attaches it to
 * the current run, updates reach it only while it is attached and the run is not paused, and
 * removal detaches it before handing it back.
 */
#include "level/level_object/game_super_object.h"

#include "engine/render/particle_system.h"
#include "level/level_object/level_object_pool.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// Objects further below the hero than this leave the level, which keeps an endless run small.
constexpr float kKeepBelowHero = 6;

}  // namespace

void GameSuperObject::Reset() {
    // Dropped before OnReset subscribes again, or a second reset would leave the same listeners
    // attached twice.
    attachedSubscriptions_.clear();
    gc = vorl::gc();
    playerTransform = gc->player;
    playerController = gc->playerController;
    OnReset();
    if (ps && !removed()) ps->Play();
}

void GameSuperObject::RemoveWithEffect(bool addEffect) {
    if (leaving_) return;
    if (!removed()) {
        // Keeps an OnRemove that leads back to this method from starting the removal again.
        leaving_ = true;
        Guarded([&] { OnRemove(addEffect); });
        leaving_ = false;
    }
    attachedSubscriptions_.clear();
    gc = nullptr;
    rc = nullptr;
    playerTransform = nullptr;
    playerController = nullptr;
    if (ps) ps->Clear();
    if (LevelObjectPool* pool = LevelObjectPool::Instance()) pool->AddSceneObject(object());
}

bool GameSuperObject::CollidedWithTransformAndDirection(const SceneObject& other, Vec2 direction,
                                                        float reduceDistance) const {
    const float reach = tileSize - reduceDistance;
    // With a reach of 0.10 and a direction of (-1, 0), an object 0.09 to the left counts as a hit,
    // one 0.11 to the left does not, and one to the right does at any distance.
    const Vec2 ahead = (other.position() - object().position()) * glm::sign(direction);
    return (direction.x == 0 || ahead.x < reach) && (direction.y == 0 || ahead.y < reach);
}

void GameSuperObject::OnWake() {
    ps = object().Find<ParticleSystem>();
    OnAwake();
}

void GameSuperObject::OnFrame() {
    if (working()) OnUpdate();
}

void GameSuperObject::OnStep() {
    if (!working()) return;
    if (playerTransform->position().y - object().position().y > kKeepBelowHero) {
        RemoveWithEffect(false);
    } else {
        OnFixedUpdate();
    }
}

bool GameSuperObject::working() const {
    const GameController* run = gc;
    return run && !run->gamePaused();
}

}  // namespace vorl
