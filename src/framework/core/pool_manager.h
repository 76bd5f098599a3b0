#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/object_pool.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

/// Knows the pool of each template. Templates are told apart by name. At wake it takes in the pools
/// that stand under it.
class PoolManager : public SingletonBehaviour<PoolManager> {
public:
    /// The one on the scene, else a new one there.
    static PoolManager* Instance() { return InstanceOrAddToScene(); }

    const std::vector<Handle<ObjectPool>>& pools() const { return pools_; }
    /// Where objects wait whose pool has not had its first frame.
    SceneObject& poolObjectsRoot();

    /// Null when there is none.
    ObjectPool* FindPool(const Template& recipe) const;
    /// Makes one that extends itself when there is none.
    ObjectPool& PoolForObject(const Template& recipe);
    /// Forgets the pool without destroying it.
    void RemoveObjectPool(const ObjectPool* pool);

protected:
    void OnWake() override;

private:
    void Register(ObjectPool& pool);

    std::vector<Handle<ObjectPool>> pools_;
    std::map<std::string, Handle<ObjectPool>> poolMap_;
    Handle<SceneObject> poolObjectsRoot_;
};

class ObjectPoolHelper {
public:
    /// From the template's pool if the template is poolable or `autocreatepool` is set. Otherwise,
    /// or when that pool has run dry, a plain copy, which `preAction` does not see.
    static SceneObject& Clone(const Template& recipe, bool autocreatepool,
                              const ObjectPool::PreAction& preAction = {});
    /// Destroys an object that has no pool to go to.
    static void ReturnToPool(SceneObject& object);
};

}  // namespace vorl
