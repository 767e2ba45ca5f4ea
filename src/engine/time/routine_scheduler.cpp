/*
 * Keeps started routines and resumes those whose pause is over. A task remembers its innermost
 * suspended frame; `Resume` continues there, and finished frames lead back to their callers. Ended
 * tasks stay in the list until `Sweep`.
 */
#include "engine/time/routine_scheduler.h"

namespace engine {

RoutineTask::RoutineTask(Routine routine, TaskGroup group)
    : root(std::move(routine)), group(group), counterAtStart(*group.counter), innermost(root.frame) {
    // Must be set before the first `Resume`, since pauses and awaited routines find the task
    // through the promise.
    root.frame.promise().task = this;
}

void RoutineTask::SuspendIn(Routine::Frame frame, const Pause& pause) {
    innermost = frame;
    waitingFor = pause;
    suspendedInFrame = Time::Frame();
}

bool RoutineTask::IsDue(bool atEndOfFrame) const {
    if (!IsRunning()) return false;
    if (waitingFor.until == Pause::Until::EndOfFrame) return atEndOfFrame;
    // A pause never ends in the frame it began in, even `Wait(0)`; only an end-of-frame wait can.
    if (atEndOfFrame || suspendedInFrame == Time::Frame()) return false;
    return waitingFor.until == Pause::Until::NextFrame || Time::PreciseNow(waitingFor.clock) >= waitingFor.deadline;
}

void RoutineTask::Resume() {
    innermost.resume();
    if (root.frame.done()) Stop();
}

RoutineHandle RoutineScheduler::Start(Routine routine, TaskGroup group) {
    // Refers to the task on the heap, not to its slot, so it stays valid when the routine starts
    // others and the vector grows.
    RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine), group));
    task.Resume();
    return RoutineHandle(task);
}

void RoutineScheduler::ResumeDue(bool atEndOfFrame) {
    // By index: a routine may start others, which have had their turn by then.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsDue(atEndOfFrame)) tasks[i]->Resume();
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace engine
