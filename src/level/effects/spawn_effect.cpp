/*
 * Spawns effects into the level, in their own colours or in given ones, and removes the level
 * objects under a parent.
 */
#include "level/effects/spawn_effect.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/level_object/level_object_pool.h"

namespace vorl {

SceneObject& SpawnEffect(const Template& effect, SceneObject& parent, const Pose& local) {
    // Spawn is given the position only; the callback then applies the whole local pose.
    return Spawn(effect, parent, local.position,
                 [&](auto& copy) { copy.object().setLocalPose(local); })
        .object();
}

SceneObject& SpawnEffect(const Template& effect, SceneObject& parent, const Pose& local, Color from,
                         Color to) {
    SceneObject& copy = SpawnEffect(effect, parent, local);
    // Tinted after the spawn, over the template's colours. An effect may lack either part, so each
    // is looked for.
    if (auto* sprite = copy.Find<SpriteRenderer>()) sprite->color = from;
    if (auto* particles = copy.Find<ParticleSystem>()) {
        particles->startColor = from;
        particles->endColor = to;
    }
    return copy;
}

void RemoveChildObjects(SceneObject& parent, bool addEffect) {
    // A reversed copy of the list, because a removal may change the parent's children during the
    // walk.
    const std::vector<SceneObject*> children(parent.children().rbegin(), parent.children().rend());
    for (const SceneObject* child : children) {
        if (auto* levelObject = child->Find<GameSuperObject>())
            levelObject->RemoveWithEffect(addEffect);
    }
}

}  // namespace vorl
