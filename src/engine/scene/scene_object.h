#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/screen_rect.h"
#include "engine/scene/template.h"

namespace vorl {

/// A node of the scene: a name, a pose, components and children. The world owns it; hold it by
/// `Handle`.
class SceneObject final : public Tracked {
public:
    /// An empty, active object at the scene's root.
    static SceneObject& Create(std::string name);
    ~SceneObject();

    /// An empty, active last child at this object's origin.
    SceneObject& AddChild(std::string name);

    /// Destroys this object and its children at the frame's end; until then nothing changes.
    void Destroy();
    /// Whether `Destroy` has been called on this object or on an ancestor.
    bool doomed() const;
    /// Lets this root object and its children survive scene loads.
    void KeepAcrossScenes() { persistent_ = true; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    std::string tag;
    /// From 0 to 31. Rays and contacts choose by layer.
    int layer = 0;

    // Activity

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Components

    /// On an active object the component wakes inside this call; in a template, after the template.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As `Find`, for a component that must be there: throws without one.
    template <class T>
    T& Get() const {
        if (T* match = Find<T>()) return *match;
        ThrowMissingComponent();
    }

    template <class T>
    T& GetOrAdd() {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy

    SceneObject* parent() const { return parent_; }
    /// Keeps the world pose and appends as the last child; null is the scene's root.
    void setParent(SceneObject* parent);
    /// Appends as the last child with the given local pose. If that activates the object, it is in
    /// place before its hooks run.
    void PlaceUnder(SceneObject* parent, const Pose& local);

    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, active or not.
    SceneObject* FindChild(std::string_view name) const;
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);

    // Pose. Angles are degrees, anticlockwise, and read back in [0, 360).

    const Pose& localPose() const { return local_; }
    Vec2 localPosition() const { return local_.position; }
    float localAngle() const { return local_.angle; }
    Vec2 localScale() const { return local_.scale; }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec2 position);
    void setLocalAngle(float degrees);
    void setLocalScale(Vec2 scale);

    const Pose& worldPose() const;
    Vec2 position() const { return worldPose().position; }
    float angle() const { return worldPose().angle; }
    void setPosition(Vec2 position);
    void setAngle(float degrees);

    /// Distance from the viewer, added up the hierarchy. It only breaks ties in the drawing order.
    float localDepth = 0;
    float depth() const { return parent_ ? parent_->depth() + localDepth : localDepth; }

    /// The world pose to draw: what moved in the last physics step is shown part of the way.
    Pose drawnPose() const;
    /// Call after a teleport, so that the jump is not drawn as a move. Activation does it by
    /// itself.
    void Snap();

    // Screen layout

    /// Null unless the object is laid out on a canvas.
    ScreenRect* findRect() const { return rect_.get(); }
    /// The object's rectangle; the first call gives it one, of size 0 at its parent's centre.
    ScreenRect& rect();

private:
    friend class ScreenRect;
    friend class World;
    friend SceneObject& Instantiate(const Template& recipe, SceneObject* parent);

    /// How the last physics step changed the world pose.
    struct StepMotion {
        enum class State { Still, Moving, Moved, Snapped } state = State::Still;
        /// The pose before the step while `Moving`, the change while `Moved`.
        Pose pose;
    };

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent() const;

    void Link(SceneObject* parent);
    void Unlink();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);

    void BeforeMove();
    void FinishStep();
    bool blendsItself() const { return motion_.state == StepMotion::State::Moved; }

    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<ScreenRect> rect_;
    Pose local_;
    mutable Pose world_;
    StepMotion motion_;
    std::size_t worldSlot_ = 0;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool underConstruction_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
};

}  // namespace vorl
