/*
 * Sets, moves and releases the driven time that `RealClock` tells in place of the steady clock.
 */
#include "engine/time/real_clock.h"

#include <cassert>
#include <thread>

namespace engine {

void RealClock::SleepUntil(time_point until) {
    if (!IsDriven()) std::this_thread::sleep_until(until);
}

DrivenClock::DrivenClock(RealClock::time_point start) {
    // Stored before the flag is raised, so a thread that sees the flag also sees this start time,
    // not an older one.
    RealClock::driven.store(start.time_since_epoch().count(), std::memory_order_release);
    [[maybe_unused]] const bool wasDriven = RealClock::isDriven.exchange(true, std::memory_order_acq_rel);
    assert(!wasDriven && "one driven clock at a time");
}

DrivenClock::~DrivenClock() {
    RealClock::isDriven.store(false, std::memory_order_release);
}

void DrivenClock::Advance(RealClock::duration by) {
    RealClock::driven.fetch_add(by.count(), std::memory_order_acq_rel);
}

}  // namespace engine
