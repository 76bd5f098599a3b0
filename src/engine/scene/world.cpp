/*
 * Keeps every scene object in `objects_`, runs the hooks of their components phase by phase, and
 * frees what was marked as doomed. The phases share `movedInStep_`, the lists of the doomed and
 * the stack of cards; while a card is active, hooks reach only the objects under it. Destruction
 * is put off until DestroyDoomed, at the frame's end, in a scene switch or in Clear, so hooks
 * earlier in the frame can still use a doomed object.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/time.h"

namespace vorl {
namespace {

// Goes depth first and stops at the first match. An inactive object is skipped together with
// everything under it.
SceneObject* Search(const std::vector<SceneObject*>& objects,
                    const std::function<bool(SceneObject&)>& matches) {
    for (SceneObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        if (matches(*object)) return object;
        if (SceneObject* found = Search(object->children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* World::FindObjectIf(const std::function<bool(SceneObject&)>& matches) const {
    return Search(roots_, matches);
}

SceneObject* World::FindObject(std::string_view name) const {
    return FindObjectIf([name](SceneObject& object) { return object.name() == name; });
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    // The predicate refuses every object, so the search never stops early and visits each active
    // one.
    FindObjectIf([&](SceneObject& object) {
        if (object.tag == tag) found.push_back(&object);
        return false;
    });
    return found;
}

SceneObject* World::suspendedFor() const {
    // From the newest card back, passing over those that are gone or inactive: when the newest is
    // hidden, an older one that is still active takes over.
    const auto card =
        std::find_if(cards_.rbegin(), cards_.rend(),
                     [](const Handle<SceneObject>& c) { return c && c->activeInHierarchy(); });
    return card == cards_.rend() ? nullptr : card->get();
}

SceneObject& World::NewObject(std::string name, SceneObject* parent, bool underConstruction) {
    SceneObject& object = *objects_.emplace_back(new SceneObject(std::move(name)));
    // The slot is the object's index in `objects_`, by which Delete finds it without a search.
    object.worldSlot_ = objects_.size() - 1;
    object.underConstruction_ = underConstruction;
    object.Link(parent);
    object.RefreshActivity();
    return object;
}

void World::BeginFrame(double seconds) {
    std::erase_if(cards_, [](const Handle<SceneObject>& card) { return !card; });
    Time::BeginFrame(seconds, suspendedFor() != nullptr);
    // A scene asked for during a suspension waits until it ends. The request is cleared before the
    // switch, so a LoadScene called by a hook during it holds for the next frame.
    if (nextScene_ && !suspendedFor()) SwitchScene(*std::exchange(nextScene_, std::nullopt));
}

void World::RunSteps(const std::function<void()>& findContacts) {
    RunFirstFrames();
    while (Time::NextStep()) {
        // Forgotten at a step's start rather than its end, so the motion of the last step outlives
        // the loop, also through frames in which no step is due.
        ForgetStepMotion();
        RunHook(Hook::Step, &Component::OnStep);
        findContacts();
        // Contacts may have made new components, which start before this step is finished.
        RunFirstFrames();
        for (SceneObject* object : movedInStep_) {
            if (object) object->FinishStep();
        }
    }
}

void World::RunFrame() {
    RunHook(Hook::Frame, &Component::OnFrame);
    if (!suspendedFor()) routines_.ResumeDue();
    // What this frame has made must set itself up before it is drawn.
    RunFirstFrames();
    RunHook(Hook::LateFrame, &Component::OnLateFrame);
}

void World::EndFrame() {
    if (!suspendedFor()) routines_.ResumeAtEndOfFrame();
    DestroyDoomed();
}

void World::RunHook(Hook hook, void (Component::*call)()) {
    const SceneObject* card = suspendedFor();
    hooks(hook).ForEach([&](Component& component) {
        // A component gets no step, frame or late hook before its first-frame hook. The card was
        // looked up once, so a hook that suspends the game does not cut this pass short.
        if (!component.started_ || (card && !component.object().IsUnder(*card))) return;
        Guarded([&] { (component.*call)(); });
    });
}

void World::RunFirstFrames() {
    HookList& pending = hooks(Hook::FirstFrame);
    const SceneObject* card = suspendedFor();
    // Passes repeat until one starts nothing: if A's hook adds B and this pass misses it, the next
    // starts B, and a last one finds none.
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        pending.ForEach([&](Component& component) {
            if (card && !component.object().IsUnder(*card)) return;
            // Removed and marked before the call, so that a nested pass cannot start it twice.
            // Components outside the card stay pending.
            pending.Remove(component);
            component.started_ = anyStarted = true;
            Guarded([&] { component.OnFirstFrame(); });
        });
    }
}

void World::ForgetStepMotion() {
    for (SceneObject* object : movedInStep_) {
        if (object) object->motion_ = {};
    }
    movedInStep_.clear();
}

void World::SwitchScene(int index) {
    for (SceneObject* root : roots_) {
        if (!root->persistent_) root->Destroy();
    }
    DestroyDoomed();

    SceneObject& scaffold = NewObject(scenes_.at(index).name, nullptr, true);
    scenes_[index].build(scaffold);
    std::vector<Component*> waking;
    // Walks a copy, as Unlink changes the scaffold's own list.
    for (SceneObject* root : std::vector(scaffold.children_)) {
        root->Unlink();
        root->Link(nullptr);
        root->MarkActivity(waking);
    }
    Delete(scaffold);
    // Refreshed only now, with every root in place and the scaffold gone.
    for (Component* component : waking) component->Refresh();
}

void World::Clear() {
    // One root at a time, since its hooks may add or remove others. Roots A, K1, B, K2, with both
    // K's kept, go in the order A, B, K2, K1.
    while (!roots_.empty()) {
        // Kept objects go last, the newest first: the others may still need them.
        const auto passing = std::ranges::find(roots_, false, &SceneObject::persistent_);
        (passing == roots_.end() ? roots_.back() : *passing)->Destroy();
        DestroyDoomed();
    }
}

/// Every hook runs before anything is freed, so a dying object can still reach those that die with
/// it.
void World::DestroyDoomed() {
    // Hooks may doom more while a batch dies. Those land in the emptied lists and get a round of
    // their own.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        const auto components = std::exchange(doomedComponents_, {});
        const auto objects = std::exchange(doomedObjects_, {});
        for (Component* component : components) {
            if (component) component->Retire();
        }
        for (SceneObject* object : objects) {
            if (object) Retire(*object);
        }
        routines_.Sweep();

        for (const Handle<Component>& component : components) {
            if (!component) continue;
            std::erase_if(component->object().components_,
                          [target = component.get()](const auto& c) { return c.get() == target; });
        }
        for (const Handle<SceneObject>& object : objects) {
            // A handle is empty by now if its object went with a doomed parent earlier in the
            // batch.
            if (object) Delete(*object);
        }
    }
    routines_.Sweep();
}

void World::Retire(SceneObject& object) {
    // By index, because a hook may attach a component and so move the vector; the new one is
    // retired too. Delete comes here again, so Component::Retire must bear being called twice.
    for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Retire();
    for (SceneObject* child : std::vector(object.children_)) {
        // A hook may have rescued the child, as a pool does.
        if (child->parent_ == &object) Retire(*child);
    }
}

void World::Delete(SceneObject& object) {
    Retire(object);  // Whatever was attached while the others retired.
    while (!object.children_.empty()) Delete(*object.children_.back());
    object.Unlink();
    // Fills the gap with the last object: of five, deleting slot 1 moves slot 4 there and corrects
    // its `worldSlot_`. The pop then frees `object`, which must not be touched after it.
    const std::size_t slot = object.worldSlot_;
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->worldSlot_ = slot;
    objects_.pop_back();
}

}  // namespace vorl
