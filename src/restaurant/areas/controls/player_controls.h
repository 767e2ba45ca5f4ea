#pragma once

#include "restaurant/areas/controls/action_sets.h"
#include "restaurant/areas/controls/control_schemes.h"

namespace game {

/// The game's named input actions. Each user holds a copy of its own, so switching a map affects nobody else. Every map
/// begins disabled.
///
///     controls.UI().Cancel().started.Subscribe(this, &Menu::OnCancel);
///     controls.UI().Enable();
class PlayerControls {
public:
    PlayerActions& Player() { return player; }
    UIActions& UI() { return ui; }
    GamepadActions& Gamepad() { return gamepad; }

    void Enable();
    void Disable();
    /// By "Map/Action", or by its bare name in the first map that has it. Null if there is none.
    InputAction* FindAction(std::string_view name);
    /// Leaves only the bindings of this scheme working. Empty: all of them.
    void SetBindingMask(const std::string& scheme);

    static const std::vector<ControlScheme>& ControlSchemes();
    static const ControlScheme& KeyboardMouseScheme() { return Scheme(control_schemes::KEYBOARD_MOUSE); }
    static const ControlScheme& GamepadScheme() { return Scheme(control_schemes::GAMEPAD); }
    static const ControlScheme& TouchScheme() { return Scheme(control_schemes::TOUCH); }
    static const ControlScheme& JoystickScheme() { return Scheme(control_schemes::JOYSTICK); }
    static const ControlScheme& XRScheme() { return Scheme(control_schemes::XR); }

private:
    static const ControlScheme& Scheme(std::string_view name);

    std::array<InputActionMap*, 3> Maps() { return {&player.Get(), &ui.Get(), &gamepad.Get()}; }

    PlayerActions player;
    UIActions ui;
    GamepadActions gamepad;
};

}  // namespace game
