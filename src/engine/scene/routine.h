#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace vorl {

/// What a routine waits for. Every wait lasts at least until the next frame, but for `EndOfFrame`.
struct Wait {
    float seconds = 0;
    bool endOfFrame = false;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
/// After this frame is drawn; from there, after the next one.
inline Wait EndOfFrame() {
    return {.endOfFrame = true};
}

namespace detail {

/// The state that a started routine shares with the routines that it awaits.
struct Strand {
    std::coroutine_handle<> innermost;
    Wait wait;
};

struct Task;

}  // namespace detail

/// A timed sequence, written as a coroutine and run by `Component::StartRoutine`. It awaits a
/// `Wait`, or another routine, which then runs as a part of it. Nothing runs until it is started,
/// so take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        };
        struct Call {
            Coroutine callee;

            bool await_ready() const { return !callee; }
            std::coroutine_handle<> await_suspend(Coroutine caller) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(const Wait& wait);
        Call await_transform(const Routine& routine) { return {routine.coroutine_}; }

        detail::Strand* strand = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    /// No routine: starting or awaiting it does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(coroutine_); }

private:
    friend class RoutineRunner;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// Names a started routine or a delayed call. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

    bool running() const;
    /// Safe at any time. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<detail::Task> task_;
};

}  // namespace vorl
