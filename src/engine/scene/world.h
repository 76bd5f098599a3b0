#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/per_game.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_object.h"

namespace vorl {

/// Owns every scene object and calls the components' hooks.
class World {
public:
    static World& current() { return PerGame<World>(); }

    // Scenes

    /// A scene is a template; what it adds under the given object ends up at the root.
    void setScenes(std::vector<Template> scenes) { scenes_ = std::move(scenes); }
    /// At the next frame's start, destroys every object that is not kept and builds that scene.
    void LoadScene(int index) { nextScene_ = index; }

    // Searches. They see active objects only, parents before children, and walk the whole scene.

    SceneObject* FindObject(std::string_view name) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    SceneObject* FindObjectIf(const std::function<bool(SceneObject&)>& matches) const;

    template <class T>
    T* FindComponent() const {
        SceneObject* owner = FindObjectIf([](SceneObject& o) { return o.Find<T>() != nullptr; });
        return owner ? owner->Find<T>() : nullptr;
    }

    const std::vector<SceneObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Suspension

    /// While `card` is active the game stands still: no time passes, no routine resumes, and only
    /// objects under the newest such card get hooks and touches. They go by `Time::unscaledDelta`.
    void SuspendFor(SceneObject& card) { cards_.emplace_back(card); }
    /// The card that the game is suspended for, or null.
    SceneObject* suspendedFor() const;

    // The phases of a frame, in the order the engine calls them

    void BeginFrame(double seconds);
    /// Runs the physics steps that are due, calling `findContacts` after the hooks of each.
    void RunSteps(const std::function<void()>& findContacts);
    /// Frame hooks, then routines and delayed calls, then late hooks.
    void RunFrame();
    /// End-of-frame routines, then destruction.
    void EndFrame();

    /// Destroys every object now, with its hooks.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend SceneObject& Instantiate(const Template& recipe, SceneObject* parent);

    SceneObject& NewObject(std::string name, SceneObject* parent, bool underConstruction);
    HookList& hooks(Hook hook) { return hooks_.at(static_cast<int>(hook)); }

    void RunHook(Hook hook, void (Component::*call)());
    void RunFirstFrames();
    void ForgetStepMotion();
    void SwitchScene(int index);
    void DestroyDoomed();
    void Retire(SceneObject& object);
    void Delete(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::array<HookList, static_cast<int>(Hook::Count)> hooks_{
        HookList(Hook::FirstFrame), HookList(Hook::Step), HookList(Hook::Frame),
        HookList(Hook::LateFrame)};
    RoutineRunner routines_;

    std::vector<Handle<SceneObject>> movedInStep_;
    std::vector<Handle<SceneObject>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<Handle<SceneObject>> cards_;

    std::vector<Template> scenes_;
    std::optional<int> nextScene_;
};

}  // namespace vorl
