#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/console.h"

namespace vorl {

/// Keeps one listener on an event. Dropping or resetting it unsubscribes.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { listener_.reset(); }
    explicit operator bool() const { return listener_ != nullptr; }

private:
    std::shared_ptr<void> listener_;
};

/// Calls its listeners in the order they subscribed. Listeners belong to their subscriptions, so a
/// static event holds nothing of a game that has ended.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) {
        if (listeners_.size() == listeners_.capacity()) DropExpired();
        auto shared = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(shared);
        return Subscription(std::move(shared));
    }

    /// A listener added meanwhile is not called; nor is one removed before its turn.
    void Raise(Args... args) {
        DropExpired();
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) Guarded([&] { (*listener)(args...); });
        }
    }

    std::size_t listenerCount() {
        DropExpired();
        return listeners_.size();
    }

private:
    void DropExpired() {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    }

    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace vorl
