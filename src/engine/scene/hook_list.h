#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorl {

/// The components that get one hook, in calling order. They may come and go while it is walked.
class HookList {
public:
    explicit HookList(Hook hook) : hook_(static_cast<int>(hook)) {}

    void Add(Component& component);
    void Remove(Component& component);

    /// Visits those listed when the walk begins, unless they leave before their turn.
    template <class Visit>
    void ForEach(Visit visit) {
        Tidy();
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (Component* component = entries_[i].component) visit(*component);
        }
    }

private:
    struct Entry {
        Component* component;
        int order;
    };

    void Tidy();

    int hook_;
    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
    bool sorted_ = true;
};

}  // namespace vorl
