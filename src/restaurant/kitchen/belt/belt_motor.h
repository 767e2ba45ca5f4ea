#pragma once

#include "common/core/prelude.h"

namespace game {

/// The belt's drive: its speed, which ramps up and down, and its optional cycle of running and resting.
class BeltMotor {
public:
    float beltSpeed = 2;
    float beltAccelDuration = 2;
    float beltDecelDuration = 2;
    bool useTimingSystem = false;
    float runDuration = 7;
    float stopDuration = 3;
    Event<> OnBeltStarted;
    Event<> OnBeltStopped;

    bool IsRunning() const { return beltIsRunning; }
    float CurrentSpeed() const { return currentBeltSpeed; }
    /// The present speed as a share of the top speed.
    float Pace() const { return beltSpeed > 0 ? currentBeltSpeed / beltSpeed : 1; }

    /// Without a load it runs down.
    void Advance(float deltaTime, bool hasLoad);
    void StartTimingSystem();
    void ForceBeltState(bool running);
    void Reset();

private:
    void AdvanceCycle(float deltaTime);

    bool beltIsRunning = true;
    bool timingSystemActive = false;
    float globalTimer = 0;
    float currentBeltSpeed = 0;
};

}  // namespace game
