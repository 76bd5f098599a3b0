#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace vorl {

/// Takes an effect into the level, in its template's colours.
SceneObject& SpawnEffect(const Template& effect, SceneObject& parent, const Pose& local = {});

/// Its sprite is tinted `from`, and its particles go from there to `to` over their life.
SceneObject& SpawnEffect(const Template& effect, SceneObject& parent, const Pose& local, Color from,
                         Color to);

inline SceneObject& SpawnEffect(const Template& effect, SceneObject& parent, const Pose& local,
                                Color color) {
    return SpawnEffect(effect, parent, local, color, color);
}

/// Hands every level object among the children back to the pool, the last first.
void RemoveChildObjects(SceneObject& parent, bool addEffect = false);

}  // namespace vorl
