/*
 * Drives the belt's speed towards its top speed or towards zero. Each Advance first lets the cycle
 * settle whether the belt runs, then moves the speed by a limited amount, so an empty belt slows
 * down even in its running phase.
 */
#include "restaurant/kitchen/belt/belt_motor.h"

namespace game {
namespace {

/// Stands in for a ramp that is given no time.
constexpr float SHORTEST_RAMP = 0.01f;

}  // namespace

void BeltMotor::Advance(float deltaTime, bool hasLoad) {
    AdvanceCycle(deltaTime);
    const float target = beltIsRunning && hasLoad ? beltSpeed : 0;
    const float ramp = target > currentBeltSpeed ? beltAccelDuration : beltDecelDuration;
    // With speed 2 and a ramp of 2 seconds the rate is 1 per second, so a frame of 0.1 seconds
    // changes the speed by at most 0.1.
    const float rate = beltSpeed / (ramp > 0 ? ramp : SHORTEST_RAMP);
    currentBeltSpeed = MoveTowards(currentBeltSpeed, target, rate * deltaTime);
}

void BeltMotor::AdvanceCycle(float deltaTime) {
    if (!useTimingSystem) {
        beltIsRunning = true;
        return;
    }
    if (!timingSystemActive) return;
    globalTimer += deltaTime;
    if (globalTimer < (beltIsRunning ? runDuration : stopDuration)) return;
    // Flips the state and clears the timer first, so the event below is picked by the new state.
    ForceBeltState(!beltIsRunning);
    (beltIsRunning ? OnBeltStarted : OnBeltStopped).Raise();
}

void BeltMotor::StartTimingSystem() {
    // Only the first call starts the cycle; later ones, made for each dish that is added, leave
    // its timer alone.
    if (!std::exchange(timingSystemActive, true)) ForceBeltState(true);
}

void BeltMotor::ForceBeltState(bool running) {
    beltIsRunning = running;
    globalTimer = 0;
}

void BeltMotor::Reset() {
    ForceBeltState(true);
    timingSystemActive = false;
    currentBeltSpeed = 0;
}

}  // namespace game
