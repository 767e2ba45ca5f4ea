/*
 * Passes the pad's click on to the control system and has the cursor locked again at the next late
 * update.
 */
#include "restaurant/areas/controls/gamepad_controller.h"

#include "common/core/pointer/control_system.h"
#include "engine/input/system_cursor.h"

namespace game {

void GamepadController::OnCreate() {
    ReplaceInstance();
    playerInputs.Gamepad().Click().started.Subscribe(this, &GamepadController::OnControllerClick);
}

void GamepadController::OnControllerClick() {
    isLocked = false;
    if (Control) Control->PrimaryMouseClicked.Raise();
}

void GamepadController::OnLateUpdate() {
    // Runs on the first late update and after a click; exchange sets the flag as it reads it.
    if (!std::exchange(isLocked, true)) SystemCursor::Current().locked = true;
}

}  // namespace game
