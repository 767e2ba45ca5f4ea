#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/keys.h"

/// What devices report. Positions are in the 1920 x 1080 frame, y up.
namespace engine::device {

struct MouseMoved {
    Vec2 position;
};

/// Movement of a mouse whose cursor is locked in place.
struct MouseNudged {
    Vec2 delta;
};

struct MouseButtonChanged {
    PointerButton button;
    bool down;
};

struct WheelTurned {
    Vec2 notches;  ///< y is positive away from the player.
};

struct FingerChanged {
    enum class Phase { Down, Moved, Up };

    std::int64_t finger;
    Phase phase;
    Vec2 position;
};

/// A second "down" without an "up" is the keyboard's auto-repeat.
struct KeyChanged {
    Key key;
    bool down;
};

struct TextTyped {
    std::string text;  ///< UTF-8.
};

struct PadButtonChanged {
    PadButton button;
    bool down;
};

struct PadAxisMoved {
    PadAxis axis;
    float value;
};

struct PadAdded {};
struct PadRemoved {};

using Event = std::variant<MouseMoved, MouseNudged, MouseButtonChanged, WheelTurned, FingerChanged, KeyChanged,
                           TextTyped, PadButtonChanged, PadAxisMoved, PadAdded, PadRemoved>;

}  // namespace engine::device
