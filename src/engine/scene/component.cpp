/*
 * Records a component's switches and passes their effects on: enabling and destruction go to the
 * world, routines and timed calls to the scheduler. Routines and calls are started under separate
 * group counters, so cancelling one kind leaves the other running.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/routine_scheduler.h"

namespace engine {
namespace {

Routine CallOnce(float delay, Action call) {
    co_await Wait(delay);
    call();
}

Routine CallForever(float firstDelay, float interval, Action call) {
    // Each wait counts from the last deadline, not from the frame that met it, so the rhythm does not drift.
    for (Pause pause = Wait(firstDelay);; pause.deadline += interval) {
        // With a first delay of 1 and an interval of 0.5, the deadlines are 1, 1.5 and 2, even if
        // a frame meets the first at 1.1.
        co_await pause;
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    ++switchCount;
    // Before creation only the flag is stored.
    if (std::exchange(enabled, isEnabled) != isEnabled && created) World::Get().Synchronize(*this);
}

void Component::DestroyComponent() {
    if (!std::exchange(doomed, true)) World::Get().ScheduleDestruction(*this);
}

void Component::DestroyComponentNow() {
    World::Get().Dismantle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) {
        Log::Info("[Routine] Not started: \"{0}\" is inactive", Name());
        return {};
    }
    return RoutineScheduler::Get().Start(std::move(routine), {Id(), &routineGroup});
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    // On an inactive object the old routine is still stopped, and the handle ends up empty.
    handle = StartRoutine(std::move(routine));
}

RoutineHandle Component::CallAfter(float delay, Action call) {
    return RoutineScheduler::Get().Start(CallOnce(delay, std::move(call)), {Id(), &callGroup});
}

RoutineHandle Component::CallRepeatedly(float firstDelay, float interval, Action call) {
    return RoutineScheduler::Get().Start(CallForever(firstDelay, interval, std::move(call)), {Id(), &callGroup});
}

}  // namespace engine
