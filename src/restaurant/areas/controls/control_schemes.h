#pragma once

#include <string>
#include <vector>

namespace game {

/// A way to play, and the devices it needs. Its name is also the group that its bindings carry.
struct ControlScheme {
    std::string name;
    std::vector<std::string> requiredDevices;
};

namespace control_schemes {
inline constexpr const char* KEYBOARD_MOUSE = "Keyboard&Mouse";
inline constexpr const char* GAMEPAD = "Gamepad";
inline constexpr const char* TOUCH = "Touch";
inline constexpr const char* JOYSTICK = "Joystick";
inline constexpr const char* XR = "XR";
}  // namespace control_schemes

}  // namespace game
