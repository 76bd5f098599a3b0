#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace vorl {

class Collider;
class SceneObject;

/// The hooks that the world calls again and again, each from a list of its own.
enum class Hook : std::uint8_t { FirstFrame, Step, Frame, LateFrame, Count };

/// One behaviour of a scene object. It is *live* while it is enabled and its object is active in
/// the hierarchy; only then does it get hooks. It owns its routines and its subscriptions.
class Component : public Tracked {
public:
    virtual ~Component();

    SceneObject& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool live() const { return live_; }

    /// Runs the routine's first step at once. It dies when the object is deactivated or this
    /// component is destroyed, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls outlast a deactivation, but not the component.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallEvery(float firstDelay, float period, std::function<void()> call);

    /// Listens until this component is destroyed.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Listener listener) {
        subscriptions_.push_back(event.Subscribe(std::move(listener)));
    }

    /// For `OnEnable`: listens until this component stops being live.
    template <class... Args>
    void ListenWhileEnabled(Event<Args...>& event, typename Event<Args...>::Listener listener) {
        liveSubscriptions_.push_back(event.Subscribe(std::move(listener)));
    }

    /// Removes this component alone, at the frame's end.
    void DestroyComponent();

protected:
    /// Once, when the object is first active, even if this component is disabled. Parents wake
    /// before their children, and an object's components in the order they were added.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, later than the call that created the object, and before any step or frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    /// The size of the object's `ScreenRect` has changed.
    virtual void OnRectResized() {}
    /// The object's world pose is about to differ from the one last read. Only take note here.
    virtual void OnMoved() {}

    /// Lower runs first; equals run in the order they became live.
    virtual int hookOrder() const { return 0; }

private:
    friend class HookList;
    friend class Physics;
    friend class SceneObject;
    friend class ScreenRect;
    friend class World;

    // Override these three as any other. They are private because they must not be called: left as
    // they are, they take the component off the hook's list.
    virtual void OnStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Refresh();
    void Decline(Hook hook);
    void Retire();

    static constexpr int kUnlisted = -1;
    static constexpr int kDeclined = -2;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool woken_ = false;
    bool started_ = false;
    bool retired_ = false;
    /// Where this component stands in each hook's list.
    std::array<int, static_cast<int>(Hook::Count)> slots_{kUnlisted, kUnlisted, kUnlisted,
                                                          kUnlisted};
    std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> delayedCalls_;
    std::vector<Subscription> subscriptions_;
    std::vector<Subscription> liveSubscriptions_;
};

}  // namespace vorl
