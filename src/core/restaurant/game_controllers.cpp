/*
 * Polls for gamepads and stores the input mode when their presence changes.
 */
#include "core/restaurant/game_controllers.h"

#include "engine/input/input.h"
#include "persistence/preferences/save.h"

namespace game {

Routine GameControllers::CheckForControllers() {
    // Starting from false, a run without gamepads leaves the stored mode untouched.
    for (bool connected = false;;) {
        if (connected != (Input::GamepadCount() > 0)) {
            connected = !connected;
            Save::WriteInt(pref_keys::INPUT_MODE, connected ? 1 : 0);
        }
        co_await Wait(ControllerCheckInterval);
    }
}

}  // namespace game
