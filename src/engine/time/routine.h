#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace engine {

class RoutineTask;

/// A timed sequence, written as a coroutine. Calling it does nothing yet: hand it to `Component::StartRoutine`, or
/// `co_await` it from another routine.
///
/// Take parameters by value, and test every `Ref` again after a `co_await`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        RoutineTask* task = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine or a delayed call. All of it is safe to use when there is none, or after its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task(task) {}

    bool IsRunning() const;
    /// A routine that stops itself still runs on to its next wait.
    void Stop();

private:
    Ref<RoutineTask> task;
};

/// What a suspended routine waits for. Made by the functions below.
struct [[nodiscard]] Pause : std::suspend_always {
    enum class Until { NextFrame, Deadline, EndOfFrame };

    Until until = Until::NextFrame;
    Clock clock = Clock::Game;
    double deadline = 0;

    void await_suspend(Routine::Frame frame) const;
};

/// Resumes in the next frame, also in a pause.
inline Pause NextFrame() {
    return {};
}
/// Resumes in the first later frame by which the time has passed.
inline Pause Wait(float seconds, Clock clock = Clock::Game) {
    return {{}, Pause::Until::Deadline, clock, Time::PreciseNow(clock) + seconds};
}
inline Pause WaitReal(float seconds) {
    return Wait(seconds, Clock::Real);
}
/// Resumes after the frame is drawn.
inline Pause EndOfFrame() {
    return {{}, Pause::Until::EndOfFrame};
}
/// Until another routine has finished or was stopped.
Routine WaitFor(RoutineHandle other);

namespace detail {

/// g++ 12 destroys the captures of a lambda written inside a `co_await` expression twice.
template <class Callable>
concept SafeInAwait = std::is_lvalue_reference_v<Callable> || std::is_trivially_destructible_v<Callable>;

Routine Poll(std::function<bool()> condition);
Routine Animate(float duration, Ease ease, std::function<void(float)> step, Clock clock);

}  // namespace detail

/// Tests the condition at once and then every frame. A lambda that captures a string, a vector or a function needs a
/// name of its own first; so does the one given to `Animate`.
template <detail::SafeInAwait Condition>
Routine WaitUntil(Condition&& condition) {
    return detail::Poll(condition);
}

/// Calls `step` with the eased share of `duration` that has passed: at once, then every frame, last with exactly 1.
template <detail::SafeInAwait Step>
Routine Animate(float duration, Ease ease, Step&& step, Clock clock = Clock::Game) {
    return detail::Animate(duration, ease, step, clock);
}

}  // namespace engine
