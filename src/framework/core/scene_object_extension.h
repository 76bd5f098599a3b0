#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace vorl {

/// Searches and settings that reach through a hierarchy. A null object is an empty hierarchy.
class SceneObjectExtension {
public:
    /// Picks a kind of component that is known only at run time.
    using ComponentTest = std::function<bool(const Component&)>;

    /// The object's own first, then depth first.
    template <class T>
    static T* FindComponentInChildren(const SceneObject* go) {
        if (!go) return nullptr;
        if (T* own = go->Find<T>()) return own;
        for (const SceneObject* child : go->children()) {
            if (T* found = FindComponentInChildren<T>(child)) return found;
        }
        return nullptr;
    }

    /// Appends the first `T` of each object, parents before children.
    template <class T>
    static void FindComponentsInChildren(const SceneObject* go, std::vector<T*>& list) {
        if (!go) return;
        if (T* own = go->Find<T>()) list.push_back(own);
        for (const SceneObject* child : go->children()) FindComponentsInChildren(child, list);
    }

    /// The object's own first, then upward.
    template <class T>
    static T* FindComponentInParent(const SceneObject* go) {
        if (!go) return nullptr;
        T* own = go->Find<T>();
        return own ? own : FindComponentInParent<T>(go->parent());
    }

    /// From the nearest active ancestor that has one.
    static Component* GetComponentOnlyInParent(const SceneObject* go, const ComponentTest& type);
    template <class T>
    static T* GetComponentOnlyInParent(const SceneObject* go) {
        return dynamic_cast<T*>(GetComponentOnlyInParent(
            go, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
    }

    /// Fills an empty `component` with the object's `T`, which is added if need be.
    template <class T>
    static T& GetRequiredComponent(SceneObject& go, Handle<T>& component) {
        if (!component) component = go.GetOrAdd<T>();
        return *component;
    }

    static void SetLayerRecursively(SceneObject* go, int newLayer);
    /// Of mesh renderers and canvases.
    static void SetSortingLayerRecursively(SceneObject* go, int newLayer);

    /// Only an editor could list inactive objects too, so in the game these find nothing.
    template <class T>
    static std::vector<T*> GetAllObjectsInScene() {
        return {};
    }
    static std::vector<Component*> GetAllObjectsInScene(const ComponentTest& /*type*/) {
        return {};
    }

    /// Draws the hierarchy's meshes in this frame as if the object stood at `position`. Each mesh
    /// is turned and scaled about its own origin.
    static void Render(const SceneObject* go, Vec2 position, float rotation, Vec2 scale = Vec2(1));
    /// While it is set, `Render` draws every material with it.
    static std::optional<Shader>& replaceShader();
};

/// Positions axis by axis. Z is the object's depth.
class TransformExtension {
public:
    static void SetLocalPositionX(SceneObject& t, float x);
    static void SetLocalPositionY(SceneObject& t, float y);
    static void SetLocalPositionZ(SceneObject& t, float z);
    static void SetGlobalPositionX(SceneObject& t, float x);
    static void SetGlobalPositionY(SceneObject& t, float y);
    static void SetGlobalPositionZ(SceneObject& t, float z);

    /// Such as "/Root/Child".
    static std::string FullTransformName(const SceneObject& t);
};

}  // namespace vorl
