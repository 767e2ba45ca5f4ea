#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/time/routine.h"

namespace engine {

/// Tasks that a component can end all at once, in constant time: it moves the counter on.
struct TaskGroup {
    HandleId owner;
    const std::uint32_t* counter = nullptr;  ///< Lives in the owner.
};

/// A started routine, with the routines it is awaiting.
class RoutineTask : public Tracked {
public:
    RoutineTask(Routine routine, TaskGroup group);

    bool IsRunning() const { return Id().IsAlive() && group.owner.IsAlive() && *group.counter == counterAtStart; }
    void Stop() { Expire(); }

    void SuspendIn(Routine::Frame frame, const Pause& pause);
    bool IsDue(bool atEndOfFrame) const;
    void Resume();

private:
    Routine root;
    TaskGroup group;
    std::uint32_t counterAtStart;
    Routine::Frame innermost;
    Pause waitingFor;
    std::uint64_t suspendedInFrame = 0;
};

/// Steps routines in the order in which they were started.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, TaskGroup group);

    void Step() { ResumeDue(false); }
    void StepEndOfFrame() { ResumeDue(true); }
    /// Frees the routines that have ended. Never called from inside one.
    void Sweep();

private:
    void ResumeDue(bool atEndOfFrame);

    std::vector<std::unique_ptr<RoutineTask>> tasks;
};

}  // namespace engine
