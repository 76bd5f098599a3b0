/*
 * Maintains the object tree and decides which parts of it are active. A linked object stands in
 * one list, its parent's children or the world's roots, and Link and Unlink keep that list and
 * parent_ in step. Changes of activity or parent end in RefreshActivity, which marks the subtree
 * and then calls Refresh on the components whose object changed. Destroy only queues the object
 * with the world.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/world.h"

namespace vorl {

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
    if (!recipe) throw std::logic_error("an empty template was instantiated");
    SceneObject& root = World::current().NewObject(recipe.name, parent, true);
    recipe.build(root);
    // Until this is cleared the root counts as inactive, and so do the children under it.
    // Components added by the recipe therefore wake together in the next call, not one by one
    // during the build.
    root.underConstruction_ = false;
    root.RefreshActivity();
    return root;
}

SceneObject& SceneObject::Create(std::string name) {
    return World::current().NewObject(std::move(name), nullptr, false);
}

SceneObject::~SceneObject() {
    CutLifeline();
}

SceneObject& SceneObject::AddChild(std::string name) {
    return World::current().NewObject(std::move(name), this, false);
}

void SceneObject::Destroy() {
    if (!std::exchange(doomed_, true)) World::current().doomedObjects_.emplace_back(this);
}

bool SceneObject::doomed() const {
    return doomed_ || (parent_ && parent_->doomed());
}

void SceneObject::setActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

/// The whole subtree changes state before any hook runs, so a hook can find whatever wakes with it.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) component->Refresh();
}

// Goes top down, since a child reads the flag its parent has just been given. An unchanged object
// ends the descent: a child whose own activeSelf_ is false stays inactive under a newly active
// parent, and so does its subtree.
void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active =
        activeSelf_ && !underConstruction_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    if (active) Snap();
    for (const auto& component : components_) affected.push_back(component.get());
    for (SceneObject* child : children_) child->MarkActivity(affected);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.Refresh();
    return attached;
}

void SceneObject::ThrowMissingComponent() const {
    throw std::logic_error(fmt::format("\"{}\" lacks a component that is asked of it", name_));
}

void SceneObject::setParent(SceneObject* parent) {
    if (parent != parent_) {
        PlaceUnder(parent, parent ? parent->worldPose().ToInner(worldPose()) : worldPose());
    } else {
        setSiblingIndex(std::numeric_limits<int>::max());
    }
}

void SceneObject::PlaceUnder(SceneObject* parent, const Pose& local) {
    if (parent && parent->IsUnder(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be its own ancestor", name_));
    }
    // Must come before Unlink, because the old world pose is computed through the old parent. Link
    // then precedes setLocalPose, because a ScreenRect measures its anchored position against the
    // new parent. Activity comes last, once the object is in place.
    BeforeMove();
    Unlink();
    Link(parent);
    setLocalPose(local);
    RefreshActivity();
}

void SceneObject::Link(SceneObject* parent) {
    parent_ = parent;
    (parent_ ? parent_->children_ : World::current().roots_).push_back(this);
}

void SceneObject::Unlink() {
    auto& siblings = parent_ ? parent_->children_ : World::current().roots_;
    // From the back: pools lend what they took back last.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent_ = nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : World::current().roots_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

// The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C, and
// anything above 2 is taken as 2.
void SceneObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : World::current().roots_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    this);
}

ScreenRect& SceneObject::rect() {
    if (!rect_) {
        rect_ = std::make_unique<ScreenRect>(*this);
        // May move the object: its local position gives way to the one worked out from the
        // anchors.
        rect_->Lay();
    }
    return *rect_;
}

}  // namespace vorl
