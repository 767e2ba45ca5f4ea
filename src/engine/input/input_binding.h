#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// What a control says this frame. A button's value is (1, 0) while it is held.
struct ControlReading {
    Vec2 value;
    bool pressed = false;  ///< Went down this frame, even if it is up again.
};

/// Ties an action to one control or to a composite of several. Controls are named by paths such as "<Keyboard>/w",
/// "<Gamepad>/leftStick/up" or "*/{Submit}"; a path to a device that the engine does not have is inert.
class InputBinding {
public:
    /// Any of these controls actuates the part.
    using Part = std::vector<std::string_view>;

    InputBinding(const char* path);

    /// Four buttons as one direction.
    static InputBinding Directions(const Part& up, const Part& down, const Part& left, const Part& right);
    /// A button that counts only together with a modifier.
    static InputBinding WithModifier(const Part& modifier, std::string_view button);

    /// This binding as a member of the named control schemes.
    InputBinding In(std::vector<std::string> schemeNames) &&;
    const std::vector<std::string>& Schemes() const { return schemes; }

    ControlReading Read() const { return read(); }

private:
    explicit InputBinding(std::function<ControlReading()> reader) : read(std::move(reader)) {}

    std::function<ControlReading()> read;
    std::vector<std::string> schemes;
};

}  // namespace engine
