#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace vorl {

/// The active objects that a name stands for, parents first. In a path such as "Shop/Cell[2]/Buy"
/// each part lies anywhere below the one before, and a number picks one of the matches, from 0.
std::vector<SceneObject*> FindByPath(std::string_view path);

/// Every active object from `root` down, or in the whole scene, parents first.
std::vector<SceneObject*> ActiveObjects(SceneObject* root = nullptr);

/// Its ancestors' names and its own, for messages.
std::string PathOf(const SceneObject& object);

/// The middle of the object's rectangle, or its position when it has none, on the canvas.
Vec2 CenterOf(const SceneObject& object);

/// "the touch gate is closed", and by whom it was last closed when that is known, for messages.
std::string ClosedGate();

}  // namespace vorl
