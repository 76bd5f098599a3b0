/*
 * Keeps idle scene objects on a stack for reuse. `Push` marks an object as pooled, tells its
 * listeners, then moves it away and deactivates it. `Pop` takes one from the back of the stack, or
 * creates one when `autoExtend` is set, then activates it and tells its listeners. The
 * `PoolableObjectInfo` on each object links it to its pool and records whether it is inside.
 */
#include "framework/core/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/pool_manager.h"
#include "framework/core/scene_object_extension.h"

namespace vorl {
namespace {

enum class Reach { Own, Descendants };

// An object can be destroyed while it waits in the stack, so counting and popping both pass over
// such entries.
bool IsUsable(const Handle<SceneObject>& object) {
    return object && !object->doomed();
}

void CollectListeners(const SceneObject& object, Reach reach, std::vector<IPoolCallback*>& found) {
    for (const auto& component : object.components()) {
        if (auto* listener = dynamic_cast<IPoolCallback*>(component.get()))
            found.push_back(listener);
    }
    if (reach == Reach::Own) return;
    // An inactive child is skipped with everything below it.
    for (const SceneObject* child : object.children()) {
        if (child->activeSelf()) CollectListeners(*child, reach, found);
    }
}

/// The listeners are gathered first, since they may rearrange the hierarchy.
void Notify(const SceneObject& object, Reach reach, void (IPoolCallback::*callback)()) {
    std::vector<IPoolCallback*> listeners;
    CollectListeners(object, reach, listeners);
    for (IPoolCallback* listener : listeners) Guarded([&] { (listener->*callback)(); });
}

}  // namespace

void PoolableObjectInfo::ReturnToPool() {
    if (poolReference) poolReference->Push(object());
}

void PoolableObjectInfo::CheckPool() {
    if (!poolReference) poolReference = PoolManager::Instance()->PoolForObject({object().name()});
}

ObjectPool& PoolableObjectInfo::GetPool() {
    CheckPool();
    return *poolReference;
}

void ObjectPool::Push(SceneObject& go) {
    auto& info = go.GetOrAdd<PoolableObjectInfo>();
    // A second `Push` of the same object stops here; otherwise it could be stacked twice and
    // handed to two users.
    if (std::exchange(info.inPool, true)) return;
    info.poolReference = this;
    PushObject(go);

    // Listeners run while the object is still active and in its old place. Its own components hear
    // both calls, as `Descendants` includes the object itself.
    Notify(go, Reach::Descendants, &IPoolCallback::OnReturnToPool);
    Notify(go, Reach::Own, &IPoolCallback::OnPush);

    go.setParent(parent ? parent.get() : &PoolManager::Instance()->poolObjectsRoot());
    go.setPosition(Vec2(GO_POOL_POSITION));
    TransformExtension::SetGlobalPositionZ(go, GO_POOL_POSITION.z);
    go.setActive(false);
}

SceneObject* ObjectPool::Pop(const PreAction& preAction) {
    SceneObject* go = PopObject();
    if (!go && autoExtend) go = &CreateNewObject();
    if (!go) return nullptr;

    go->GetOrAdd<PoolableObjectInfo>().inPool = false;
    go->setActive(true);
    // Runs before the listeners, so they see what it has set up.
    if (preAction) preAction(*go);
    Notify(*go, Reach::Descendants, &IPoolCallback::OnCreateFromPool);
    Notify(*go, Reach::Own, &IPoolCallback::OnPop);
    return go;
}

int ObjectPool::GetObjectsCount() const {
    return static_cast<int>(std::ranges::count_if(stack_, IsUsable));
}

SceneObject* ObjectPool::PopObject() {
    while (!stack_.empty()) {
        const Handle<SceneObject> top = stack_.back();
        stack_.pop_back();
        if (IsUsable(top)) return top;
    }
    return nullptr;
}

SceneObject& ObjectPool::CreateNewObject() {
    if (!recipe) throw std::logic_error("the template is missing in pool " + object().name());
    return Adopt(Instantiate(recipe));
}

SceneObject& ObjectPool::Adopt(SceneObject& go) {
    // Must be read before `GetOrAdd`, after which the answer would be true for any object.
    recipeIsPoolable_ = go.Find<PoolableObjectInfo>() != nullptr;
    go.GetOrAdd<PoolableObjectInfo>().poolReference = this;
    return go;
}

void ObjectPool::OnFirstFrame() {
    // Set before the loop, so that the objects made in advance are parked under this pool and not
    // under the manager's root.
    parent = object();
    for (int i = 0; i < preInstantiateCount; ++i) Push(CreateNewObject());
}

}  // namespace vorl
