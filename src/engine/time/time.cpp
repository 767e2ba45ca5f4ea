/*
 * Moves the frame's clocks on, once per frame.
 */
#include "engine/time/time.h"

namespace engine {

void Time::SetScale(float scale) {
    constexpr float FASTEST = 100;
    Get().scale = Clamp(scale, 0, FASTEST);
}

void Time::BeginFrame(float realSeconds) {
    ++frame;
    frameStarted = RealClock::now();
    // Not clamped: a stall of 2 s moves the date by 2 s but real time by a third.
    secondsRun += realSeconds;
    realDelta = Clamp(realSeconds, 0, LONGEST_FRAME);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
}

}  // namespace engine
