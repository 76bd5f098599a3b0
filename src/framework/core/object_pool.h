#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace vorl {

class ObjectPool;

/// For components that want to hear of their object's coming and going. The first two reach the
/// active descendants too, the last two only the pooled object itself.
class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;

    virtual void OnCreateFromPool() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

/// Ties an object to its pool. A template that adds it itself is always cloned through a pool.
class PoolableObjectInfo : public Component {
public:
    Handle<ObjectPool> poolReference;
    bool inPool = false;

    SceneObject& cachedTransform() const { return object(); }

    /// Does nothing without a pool.
    void ReturnToPool();
    /// Without a pool, takes that of the template that the object is named after.
    void CheckPool();
    ObjectPool& GetPool();
};

/// Keeps the objects of one template for reuse, last in first out.
class ObjectPool : public Component {
public:
    using PreAction = std::function<void(SceneObject&)>;

    /// Where objects wait; z is the depth.
    static constexpr Vec3 GO_POOL_POSITION{0, 0, -1000};

    Template recipe;
    /// What objects wait under: the pool's own object, from its first frame on.
    Handle<SceneObject> parent;
    /// Made on the first frame.
    int preInstantiateCount = 0;
    bool autoExtend = false;

    /// An object that already waits in a pool stays where it is.
    virtual void Push(SceneObject& go);
    /// Null when the pool is empty and does not extend itself. The object is still where it waited:
    /// place it in `preAction`, which runs before its callbacks.
    virtual SceneObject* Pop(const PreAction& preAction = {});

    /// Objects that were destroyed while they waited do not count.
    virtual int GetObjectsCount() const;
    int GetStackLenght() const { return GetObjectsCount(); }
    int currentCount() const { return GetObjectsCount(); }

    // The bare stack: these neither activate nor notify.
    virtual void PushObject(SceneObject& go) { stack_.emplace_back(go); }
    virtual SceneObject* PopObject();
    SceneObject* PopObjectForUnload() { return PopObject(); }

    /// Throws without a template.
    virtual SceneObject& CreateNewObject();
    /// Makes a fresh copy of the template one of this pool's.
    SceneObject& Adopt(SceneObject& go);
    /// Whether the template has been seen to add a `PoolableObjectInfo` itself.
    bool recipeIsPoolable() const { return recipeIsPoolable_; }

protected:
    void OnFirstFrame() override;

private:
    std::vector<Handle<SceneObject>> stack_;
    bool recipeIsPoolable_ = false;
};

}  // namespace vorl
