#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <utility>

namespace engine {

/// The one source of real time for all that decides by it: how long a frame may wait, send, make glyphs and hold, and
/// how long a wait lasts. It is the steady clock, unless a `DrivenClock` lives: then it tells that clock's time, which
/// moves only when it is told to, so that what depends on time does not depend on the machine's speed. Nothing waits
/// on a driven clock: a sleep or a wait for a time to come returns at once.
class RealClock {
public:
    using Steady = std::chrono::steady_clock;
    using rep = Steady::rep;
    using period = Steady::period;
    using duration = Steady::duration;
    using time_point = Steady::time_point;
    static constexpr bool is_steady = true;

    /// Named as the steady clock names it, for which it stands in.
    static time_point now() {
        return isDriven.load(std::memory_order_acquire) ? time_point(duration(driven.load(std::memory_order_acquire)))
                                                        : Steady::now();
    }
    static bool IsDriven() { return isDriven.load(std::memory_order_acquire); }
    /// Sleeps until then.
    static void SleepUntil(time_point until);
    /// Waits on `changed`, with `lock` held, until `isDone` holds or the time is up. Returns whether it holds.
    template <class Lock, class Predicate>
    static bool WaitUntil(std::condition_variable_any& changed, Lock& lock, time_point until, Predicate isDone) {
        if (IsDriven()) return isDone();
        return changed.wait_until(lock, until, std::move(isDone));
    }

private:
    friend class DrivenClock;

    static inline std::atomic<bool> isDriven = false;
    static inline std::atomic<duration::rep> driven = 0;
};

/// While it lives, `RealClock` tells its time, which stands where it was set until it is moved on. One at a time.
class DrivenClock {
public:
    explicit DrivenClock(RealClock::time_point start = RealClock::Steady::now());
    ~DrivenClock();
    DrivenClock(const DrivenClock&) = delete;
    DrivenClock& operator=(const DrivenClock&) = delete;

    void Advance(RealClock::duration by);
};

}  // namespace engine
