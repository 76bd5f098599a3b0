#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace vorl {

/// The base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires with this object.
    std::weak_ptr<const void> lifeline() const { return lifeline_; }

protected:
    ~Tracked() = default;

    /// Empties every handle ahead of the destructor.
    void CutLifeline() { lifeline_.reset(); }

private:
    std::shared_ptr<const void> lifeline_ = std::make_shared<char>();
};

/// A reference that reads as empty once its target is destroyed. It converts to and from `T*`.
/// Following an empty handle throws, which ends only the callback that did it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) lifeline_ = target->lifeline();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    T* get() const { return lifeline_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (lifeline_.expired()) throw std::logic_error("an empty handle was followed");
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifeline_;
};

}  // namespace vorl
