/*
 * Keeps one hook's components in calling order while letting them join and leave during a walk.
 * Add appends and Remove leaves a null gap, so neither shifts the indices a walk uses. Tidy, run
 * as each walk begins, sorts and closes gaps.
 */
#include "engine/scene/hook_list.h"

#include <algorithm>

namespace vorl {
namespace {

/// Gaps are closed once they make up this share of the list.
constexpr std::size_t kEntriesPerGap = 4;

}  // namespace

void HookList::Add(Component& component) {
    int& slot = component.slots_.at(hook_);
    // Turns away a repeated add, and also a component marked kDeclined.
    if (slot != Component::kUnlisted) return;
    const int order = component.hookOrder();
    if (!entries_.empty() && order < entries_.back().order) sorted_ = false;
    slot = static_cast<int>(entries_.size());
    entries_.push_back({&component, order});
}

void HookList::Remove(Component& component) {
    int& slot = component.slots_.at(hook_);
    if (slot < 0) return;
    entries_[slot].component = nullptr;
    slot = Component::kUnlisted;
    ++gaps_;
}

void HookList::Tidy() {
    // With 8 entries, 2 gaps are left alone and a third closes them all.
    if (sorted_ && gaps_ * kEntriesPerGap <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
    if (!sorted_) std::ranges::stable_sort(entries_, {}, &Entry::order);
    int slot = 0;
    for (const Entry& entry : entries_) entry.component->slots_.at(hook_) = slot++;
    gaps_ = 0;
    sorted_ = true;
}

}  // namespace vorl
