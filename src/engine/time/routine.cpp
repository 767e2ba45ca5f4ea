/*
 * Links awaiting routines into a chain: awaiting one jumps into its frame, and its end jumps back
 * to the caller. The whole chain shares one `RoutineTask`, which a pause tells what frame to
 * resume.
 */
#include "engine/time/routine.h"

#include "engine/time/routine_scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    RoutineTask* task = caller.promise().task;
    // A routine stopped while it ran gets no further: control goes back to whoever resumed the
    // task.
    if (!task->IsRunning()) return std::noop_coroutine();
    frame.promise().task = task;
    frame.promise().caller = caller;
    return frame;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, so its end returns control to the task.
    if (promise.caller && promise.task->IsRunning()) return promise.caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (task) task->Stop();
}

void Pause::await_suspend(Routine::Frame frame) const {
    frame.promise().task->SuspendIn(frame, *this);
}

Routine WaitFor(RoutineHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

Routine detail::Poll(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Routine detail::Animate(float duration, Ease ease, std::function<void(float)> step, Clock clock) {
    // The present frame counts from the start: with 0.1 s and frames of 0.04 s the steps are at
    // 0.4, 0.8 and 1. A duration of 0 goes straight to 1.
    for (float elapsed = Time::Delta(clock); elapsed < duration; elapsed += Time::Delta(clock)) {
        step(Eased(ease, elapsed / duration));
        co_await NextFrame();
    }
    step(1);
}

}  // namespace engine
