#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, KeypadEnter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftMeta, RightMeta,
    Other,  ///< Any key without a name of its own.
    Count
};

enum class PadButton : std::uint8_t {
    South, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    LeftStickPress, RightStickPress, Start, Select, DpadLeft, DpadRight, DpadUp, DpadDown,
    Count
};
// clang-format on

/// Sticks run from -1 to 1 with y up, the pull of a trigger from 0 to 1.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftPull, RightPull, Count };

/// Left, right and middle on a mouse; first and second finger; south and west on a gamepad.
enum class PointerButton : std::uint8_t { Primary, Secondary, Middle, Count };

/// The enumerator's name, except that digits are "0" to "9".
std::string_view KeyName(Key key);

/// The reverse of `KeyName`, ignoring case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
