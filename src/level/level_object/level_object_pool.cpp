#include "level/level_object/level_object_pool.h"

#include <algorithm>
#include <optional>

namespace vorl {
namespace {

/// Rides on every copy, so that taking one back needs no search.
struct PoolTicket : Component {
    bool free = false;
    /// Where a lent copy stands in the list of lent copies.
    std::optional<std::size_t> slot;
};

}  // namespace

void LevelObjectPool::PreloadSceneObjects(const Template& recipe, int count) {
    Shelf& shelf = shelves_[recipe.name];
    for (const auto& replaced : shelf.free) {
        if (replaced) replaced->Destroy();
    }
    shelf = {recipe, {}};
    for (int i = 0; i < count; ++i) Shelve(MakeCopy(recipe));
}

int LevelObjectPool::Stock(const Template& recipe, int wanted, int most) {
    const int made = std::clamp(wanted - FreeCount(recipe.name), 0, most);
    for (int i = 0; i < made; ++i) Shelve(MakeCopy(recipe));
    return made;
}

SceneObject& LevelObjectPool::GetSceneObjectFromPool(const Template& recipe) {
    Shelf& shelf = shelves_[recipe.name];
    if (!shelf.recipe) shelf.recipe = recipe;
    if (shelf.free.empty()) Shelve(MakeCopy(shelf.recipe));

    SceneObject& copy = *shelf.free.back();
    shelf.free.pop_back();
    auto& ticket = copy.Get<PoolTicket>();
    ticket.free = false;
    ticket.slot = lent_.size();
    lent_.emplace_back(copy);
    return copy;
}

void LevelObjectPool::AddSceneObject(SceneObject& copy) {
    const auto& ticket = copy.GetOrAdd<PoolTicket>();
    if (ticket.free) return;
    if (ticket.slot) StrikeOff(*ticket.slot);
    Shelve(copy);
}

void LevelObjectPool::ReturnAllObjects() {
    // Removing one object may return others, so the list is asked afresh each time.
    while (!lent_.empty()) {
        const Handle<SceneObject> copy = lent_.back();
        StrikeOff(lent_.size() - 1);
        auto* levelObject = copy ? copy->Find<GameSuperObject>() : nullptr;
        if (levelObject) levelObject->RemoveWithEffect(false);
    }
}

SceneObject& LevelObjectPool::poolObjectTransform() {
    if (!holder_) {
        holder_ = object().AddChild("pool");
        holder_->setActive(false);
    }
    return *holder_;
}

int LevelObjectPool::FreeCount(const std::string& name) const {
    const auto shelf = shelves_.find(name);
    return shelf == shelves_.end() ? 0 : static_cast<int>(shelf->second.free.size());
}

SceneObject& LevelObjectPool::MakeCopy(const Template& recipe) {
    // Made active, so that it wakes now and not in the middle of a run.
    SceneObject& copy = Instantiate(recipe, &object());
    copy.Add<PoolTicket>();
    return copy;
}

void LevelObjectPool::Shelve(SceneObject& copy) {
    copy.Get<PoolTicket>().free = true;
    shelves_[copy.name()].free.emplace_back(copy);
    copy.PlaceUnder(&poolObjectTransform(), {});
}

void LevelObjectPool::StrikeOff(std::size_t slot) {
    std::swap(lent_[slot], lent_.back());
    if (lent_[slot]) lent_[slot]->Get<PoolTicket>().slot = slot;
    if (lent_.back()) lent_.back()->Get<PoolTicket>().slot.reset();
    lent_.pop_back();
}

}  // namespace vorl
