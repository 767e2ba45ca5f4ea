#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/areas/controls/player_controls.h"

namespace game {

class ControlSystem;

/// Lets the pad's south button click whatever the pointer hub is focused on, and keeps the system's cursor locked.
class GamepadController : public Component, public StaticInstance<GamepadController> {
public:
    Ref<ControlSystem> Control;

    void OnControllerClick();

private:
    void OnCreate() override;
    void OnEnable() override { playerInputs.Gamepad().Enable(); }
    void OnDisable() override { playerInputs.Gamepad().Disable(); }
    void OnLateUpdate() override;

    PlayerControls playerInputs;
    bool isLocked = false;
};

}  // namespace game
