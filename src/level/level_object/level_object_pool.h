#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/singleton.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

/// Keeps the copies of every level template, by the template's name, so that play creates and
/// destroys no scene objects. A copy is either free or lent, never both.
class LevelObjectPool : public Singleton<LevelObjectPool> {
public:
    /// Makes `count` free copies, in place of the free copies that the template had.
    void PreloadSceneObjects(const Template& recipe, int count);
    /// Makes copies until `wanted` are free, but no more than `most` in this call. Returns how
    /// many it made.
    int Stock(const Template& recipe, int wanted, int most);

    /// Lends a copy, making one when none is free. The caller parents, places and resets it, as
    /// `Spawn` does.
    SceneObject& GetSceneObjectFromPool(const Template& recipe);
    /// Takes a copy back, unless it is free already. Level objects come through `RemoveWithEffect`.
    void AddSceneObject(SceneObject& copy);
    /// Removes every lent level object, without effects.
    void ReturnAllObjects();

    /// The inactive holder under which the free copies wait.
    SceneObject& poolObjectTransform();

    const std::vector<Handle<SceneObject>>& objectsOutsidePool() const { return lent_; }
    int FreeCount(const std::string& name) const;

private:
    struct Shelf {
        Template recipe;
        std::vector<Handle<SceneObject>> free;
    };

    SceneObject& MakeCopy(const Template& recipe);
    void Shelve(SceneObject& copy);
    void StrikeOff(std::size_t slot);

    Handle<SceneObject> holder_;
    std::unordered_map<std::string, Shelf> shelves_;
    std::vector<Handle<SceneObject>> lent_;
};

/// Lends a copy and puts it under `parent`, upright and at scale 1, without resetting it.
template <class T = GameSuperObject>
T& Borrow(const Template& recipe, SceneObject& parent, Vec2 localPosition) {
    SceneObject& copy = LevelObjectPool::Instance()->GetSceneObjectFromPool(recipe);
    copy.PlaceUnder(&parent, {.position = localPosition});
    return copy.Get<T>();
}

/// Takes an object into the level. `prepare` gets its `T` once it is in place, before the reset:
///
///     Spawn<BatController>(BatTemplate(), level, at, [](auto& bat) { bat.moveDirection = up; });
template <class T = GameSuperObject, class Prepare>
T& Spawn(const Template& recipe, SceneObject& parent, Vec2 localPosition, Prepare&& prepare) {
    T& levelObject = Borrow<T>(recipe, parent, localPosition);
    std::forward<Prepare>(prepare)(levelObject);
    levelObject.Reset();
    return levelObject;
}

template <class T = GameSuperObject>
T& Spawn(const Template& recipe, SceneObject& parent, Vec2 localPosition = {0, 0}) {
    return Spawn<T>(recipe, parent, localPosition, [](T&) {});
}

}  // namespace vorl
