#pragma once

#include "engine/scene/world.h"
#include "framework/core/custom_debug.h"
#include "framework/core/type_name.h"

namespace vorl {

class ISingletonBehaviour {
public:
    virtual ~ISingletonBehaviour() = default;
    virtual bool IsSingletonObject() const = 0;
};

/// The bookkeeping of `SingletonBehaviour<T>`.
template <class T>
class SceneSingleton {
public:
    static T* GetSingleton(bool autoCreate) {
        auto& state = PerGame<State>();
        if (!state.instanceT && autoCreate && !state.destroySingletonCalled) {
            SceneObject& object = AutocreateRoot().AddChild(TypeName<T>());
            state.instanceT = object.Add<T>();
            CustomDebug::LogWarning("Create singleton : " + TypeName<T>());
        }
        return state.instanceT;
    }

    /// The parent of every singleton that was made on demand. It survives scene loads.
    static SceneObject& AutocreateRoot() {
        if (SceneObject* root = World::current().FindObject(kAutocreateRootName)) return *root;
        SceneObject& root = SceneObject::Create(kAutocreateRootName);
        root.KeepAcrossScenes();
        return root;
    }

    static void InternalAwake(T& instance) {
        auto& state = PerGame<State>();
        if (++state.globalInstanceCount > 1) {
            CustomDebug::LogWarning("More than one " + TypeName<T>() + " woke");
        } else {
            state.instanceT = instance;
        }
    }

    static void InternalDestroy() {
        auto& state = PerGame<State>();
        if (state.globalInstanceCount <= 0) {
            CustomDebug::LogWarning("More than one " + TypeName<T>() + " was destroyed");
        } else if (--state.globalInstanceCount == 0) {
            state.destroySingletonCalled = true;
            state.instanceT = nullptr;
        }
    }

private:
    static constexpr const char* kAutocreateRootName = "AutoSingletons";

    struct State {
        Handle<T> instanceT;
        int globalInstanceCount = 0;
        bool destroySingletonCalled = false;
    };
};

/// The base of the framework's own managers. The first one to wake registers itself; a subclass
/// that overrides the wake or destroy hook must call these.
template <class T>
class SingletonBehaviour : public Component, public ISingletonBehaviour {
public:
    /// Makes one when none is registered, unless the last one has been destroyed.
    static T* Instance() { return SceneSingleton<T>::GetSingleton(true); }
    static T* InstanceIfExist() { return SceneSingleton<T>::GetSingleton(false); }

    bool IsSingletonObject() const override { return true; }

protected:
    /// For a manager that belongs to the scene: one that is made on demand stands at the scene's
    /// root, and another is made when it has gone.
    static T* InstanceOrAddToScene() {
        T* registered = InstanceIfExist();
        return registered ? registered : &SceneObject::Create(TypeName<T>()).template Add<T>();
    }

    void OnWake() override {
        if (IsSingletonObject()) SceneSingleton<T>::InternalAwake(static_cast<T&>(*this));
    }
    void OnDestroy() override {
        if (IsSingletonObject()) SceneSingleton<T>::InternalDestroy();
    }
};

}  // namespace vorl
