/*
 * Polls the gamepad count in an endless routine and writes the input mode only when presence
 * changes: 1 with a gamepad, 0 without.
 */
#include "restaurant/core/game_controllers.h"

#include "common/persistence/preferences/save.h"
#include "engine/input/input.h"

namespace game {

Routine GameControllers::CheckForControllers() {
    for (bool connected = false;;) {
        if (connected != (Input::GamepadCount() > 0)) {
            connected = !connected;
            Save::WriteInt(pref_keys::INPUT_MODE, connected ? 1 : 0);
        }
        co_await Wait(ControllerCheckInterval);
    }
}

}  // namespace game
