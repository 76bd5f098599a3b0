#pragma once

#include <mutex>

#include "engine/scene/world.h"
#include "framework/core/type_name.h"

namespace vorl {

/// The base of the game's service managers: `class Shop : public Singleton<Shop>`.
template <class T>
class Singleton : public Component {
public:
    /// The one on a scene, else a new one that survives scene loads. It may be asked for from its
    /// own `Initialize`. Null for good once any `T` has been destroyed, so check it in destroy
    /// hooks.
    static T* Instance() {
        auto& shared = PerGame<Shared>();
        if (shared.applicationIsQuitting) return nullptr;
        const std::lock_guard guard(shared.lock);
        if (!shared.instance) shared.instance = World::current().FindComponent<T>();
        if (!shared.instance) {
            SceneObject& object = SceneObject::Create("(singleton) " + TypeName<T>());
            object.KeepAcrossScenes();
            shared.instance = object.Add<T>();
        }
        return shared.instance;
    }

protected:
    /// The start-up, run at wake unless a subclass replaces `OnWake`.
    virtual void Initialize() {}

    void OnWake() override { Initialize(); }
    void OnDestroy() override { PerGame<Shared>().applicationIsQuitting = true; }

private:
    struct Shared {
        Handle<T> instance;
        std::recursive_mutex lock;
        bool applicationIsQuitting = false;
    };
};

}  // namespace vorl
