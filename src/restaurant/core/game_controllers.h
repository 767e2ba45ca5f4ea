#pragma once

#include "common/core/prelude.h"

namespace game {

/// Notices a game controller being plugged in or pulled out, and records it as the preferred input mode.
class GameControllers : public Component {
public:
    float ControllerCheckInterval = 5;  ///< Seconds of game time.

private:
    void OnCreate() override { StartRoutine(CheckForControllers()); }
    Routine CheckForControllers();
};

}  // namespace game
