#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/input/keys.h"

namespace engine {

enum class PointerDevice : std::uint8_t { Mouse, Touch, Gamepad };

enum class InputAxis : std::uint8_t {
    Horizontal,  ///< -1, 0 or 1 from A, D and the arrows.
    Vertical,    ///< -1, 0 or 1 from S, W and the arrows.
    MouseX,      ///< A tenth of the pixels moved this frame.
    MouseY,
    MouseScrollWheel,  ///< A tenth of the notches turned this frame.
};

/// What the player is doing this frame. "Pressed" and "released" hold for the whole frame, even when both happened
/// within it. There is one pointer, driven by the mouse, finger or gamepad that was used last.
class Input {
public:
    Input() = delete;

    /// In the 1920 x 1080 frame, y up.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    /// The world point under the pointer, seen through the main camera.
    static Vec2 PointerWorld();
    static PointerDevice ActiveDevice();

    static bool Pressed(PointerButton button = PointerButton::Primary);
    static bool Held(PointerButton button = PointerButton::Primary);
    static bool Released(PointerButton button = PointerButton::Primary);

    /// A gamepad stands in for keys: its right stick is A and D, its shoulders Q and E, its east button Escape.
    static bool Pressed(Key key);
    static bool Held(Key key);
    static bool Released(Key key);
    /// Pressed, or repeated by being held, as a text field wants it.
    static bool Typed(Key key);
    /// Any key, pointer button or gamepad button.
    static bool AnyPressed();

    static bool Pressed(PadButton button);
    static bool Held(PadButton button);
    static bool Released(PadButton button);

    /// Enter, or the south button when the d-pad was used since the pointer last moved; otherwise south is a click.
    static bool SubmitPressed();

    static float Axis(InputAxis axis);
    static float Axis(PadAxis axis);
    /// Notches turned this frame; y is positive away from the player.
    static Vec2 Wheel();
    static int TouchCount();
    static int GamepadCount();
    /// The UTF-8 text entered this frame.
    static const std::string& TypedText();
};

}  // namespace engine
