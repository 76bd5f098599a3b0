/*
 * Finds or makes the pool of a template by its name and hands out clones through it. Pools come in
 * by the search at wake or by creation on demand, and both ways end in `Register`, which fills the
 * list and the name map. `ObjectPoolHelper` sits on top: it chooses between a pool and a plain
 * copy for a clone, and between the pool and destruction on return.
 */
#include "framework/core/pool_manager.h"

#include "framework/core/scene_object_extension.h"

namespace vorl {

SceneObject& PoolManager::poolObjectsRoot() {
    if (!poolObjectsRoot_) poolObjectsRoot_ = SceneObject::Create("PoolObjectsRoot");
    return *poolObjectsRoot_;
}

ObjectPool* PoolManager::FindPool(const Template& recipe) const {
    const auto found = poolMap_.find(recipe.name);
    return found == poolMap_.end() ? nullptr : found->second.get();
}

ObjectPool& PoolManager::PoolForObject(const Template& recipe) {
    ObjectPool* pool = FindPool(recipe);
    if (!pool) {
        SceneObject& holder = object().AddChild(recipe.name + "Pool");
        holder.setPosition({0, 0});
        pool = &holder.Add<ObjectPool>();
        // `Register` files the pool under this name, so it has to be set first.
        pool->recipe.name = recipe.name;
        pool->autoExtend = true;
        Register(*pool);
    }
    // A pool that an object asked for by its name alone learns here how to make more.
    if (!pool->recipe) pool->recipe = recipe;
    return *pool;
}

void PoolManager::RemoveObjectPool(const ObjectPool* pool) {
    std::erase_if(pools_, [pool](const auto& own) { return own.get() == pool; });
    std::erase_if(poolMap_, [pool](const auto& entry) { return entry.second.get() == pool; });
}

void PoolManager::OnWake() {
    SingletonBehaviour::OnWake();
    std::vector<ObjectPool*> found;
    SceneObjectExtension::FindComponentsInChildren(&object(), found);
    for (ObjectPool* pool : found) Register(*pool);
}

void PoolManager::Register(ObjectPool& pool) {
    // The list takes even a nameless or duplicate pool; the map takes only a named one whose name
    // has no pool yet.
    pools_.emplace_back(pool);
    if (pool.recipe.name.empty()) {
        CustomDebug::LogError("No template in pool " + pool.object().name());
    } else if (FindPool(pool.recipe)) {
        CustomDebug::LogError("Duplicate : " + pool.recipe.name);
    } else {
        poolMap_[pool.recipe.name] = pool;
    }
}

SceneObject& ObjectPoolHelper::Clone(const Template& recipe, bool autocreatepool,
                                     const ObjectPool::PreAction& preAction) {
    const PoolManager* manager = PoolManager::InstanceIfExist();
    // Looks without creating, so that cloning a template that needs no pool adds no manager.
    const ObjectPool* known = manager ? manager->FindPool(recipe) : nullptr;
    if (autocreatepool || (known && known->recipeIsPoolable())) {
        SceneObject* lent = PoolManager::Instance()->PoolForObject(recipe).Pop(preAction);
        return lent ? *lent : Instantiate(recipe);
    }

    // Only a first copy can show whether the template is poolable.
    SceneObject& copy = Instantiate(recipe);
    if (copy.Find<PoolableObjectInfo>()) {
        ObjectPool& pool = PoolManager::Instance()->PoolForObject(recipe);
        // The new copy goes in bare and comes straight out again, as the stack is last in, first
        // out. That way it gets `preAction` and the pop callbacks like a reused object.
        pool.PushObject(pool.Adopt(copy));
        pool.Pop(preAction);
    }
    return copy;
}

void ObjectPoolHelper::ReturnToPool(SceneObject& object) {
    auto* info = object.Find<PoolableObjectInfo>();
    if (info && info->poolReference) {
        info->ReturnToPool();
    } else {
        object.Destroy();
    }
}

}  // namespace vorl
