#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

/// The `T` of every active object with that tag. It walks the scene: not for every frame.
template <class T = GameSuperObject>
std::vector<T*> FindLevelObjects(std::string_view tag) {
    std::vector<T*> found;
    for (const SceneObject* tagged : World::current().FindObjectsWithTag(tag)) {
        if (T* levelObject = tagged->Find<T>()) found.push_back(levelObject);
    }
    return found;
}

}  // namespace vorl
