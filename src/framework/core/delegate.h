#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace vorl {

/// A callback that can be found again in a list. One made from a function object equals only its
/// own copies; one made as `{*this, &Bomb::Tick}` equals any other for that object and method, and
/// does nothing once the object is gone.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Call>
    requires(!std::same_as<Call, Delegate> && std::invocable<Call&, Args...>) Delegate(Call call)
        : call_(std::make_shared<const Function>(std::move(call))) {}

    template <class T>
    Delegate(T& object, void (T::*method)(Args...))
        : call_(std::make_shared<const Function>(Bound<T>{object, method})),
          sameMethod_(&Bound<T>::Same) {}

    explicit operator bool() const { return call_ && *call_; }

    /// An empty one does nothing. The callee may replace the delegate that it is called through.
    void operator()(Args... args) const {
        if (const auto call = call_; call && *call) (*call)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return call_ == other.call_ ||
               (sameMethod_ && call_ && other.call_ && sameMethod_(*call_, *other.call_));
    }

private:
    using Function = std::function<void(Args...)>;

    template <class T>
    struct Bound {
        Handle<T> object;
        void (T::*method)(Args...);

        void operator()(Args... args) const {
            if (object) (object.get()->*method)(std::forward<Args>(args)...);
        }
        static bool Same(const Function& own, const Function& other) {
            const auto* a = own.template target<Bound>();
            const auto* b = other.template target<Bound>();
            return b && a->object.get() == b->object.get() && a->method == b->method;
        }
    };

    std::shared_ptr<const Function> call_;
    bool (*sameMethod_)(const Function&, const Function&) = nullptr;
};

}  // namespace vorl
