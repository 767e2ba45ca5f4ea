/*
 * Turns a control path into a function that reads the control, so that splitting the path and
 * checking its name happen once, when the binding is made. Resolve picks a reader from tables
 * built on first use; AnyOf, Cross and While wrap readers in further readers, and InputBinding
 * stores the outermost one. A reading is worked out afresh from Input and InputState at each call,
 * and nothing is remembered between calls.
 */
#include "engine/input/input_binding.h"

#include <map>

#include "engine/base/format.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

using Control = std::function<ControlReading()>;
using Controls = std::map<std::string_view, Control>;

constexpr float STICK_PRESS_POINT = 0.5f;

// The two parts are independent: a button tapped within one frame can read as value 0 with pressed
// true.
ControlReading AsButton(bool held, bool pressed = false) {
    return {{held ? 1 : 0, 0}, pressed};
}

template <class Name>
Control Button(Name name) {
    return [name] { return AsButton(Input::Held(name), Input::Pressed(name)); };
}

Control Vector(Vec2 (*read)()) {
    return [read] { return ControlReading{read()}; };
}

Control Stick(PadAxis x, PadAxis y) {
    return [x, y] { return ControlReading{{Input::Axis(x), Input::Axis(y)}}; };
}

// The sign makes the wanted direction positive: an axis at -0.7 with sign -1 gives 0.7 and counts
// as held, while exactly 0.5 does not. Only the value tells of the push; pressed stays false.
Control StickPushed(PadAxis axis, float sign) {
    return [axis, sign] { return AsButton(Input::Axis(axis) * sign > STICK_PRESS_POINT); };
}

Control AnyOf(std::vector<Control> controls) {
    return [controls = std::move(controls)] {
        ControlReading any;
        for (const Control& control : controls) {
            const ControlReading reading = control();
            // Flattens the readings into one button, so two held keys still give 1 and not 2. Only
            // a positive x counts, which fits buttons but not whole sticks.
            any = AsButton(any.value.x > 0 || reading.value.x > 0, any.pressed || reading.pressed);
        }
        return any;
    };
}

Control Cross(Control up, Control down, Control left, Control right) {
    return [=] {
        // Opposite directions cancel out. Up and right together make (1, 1), which is scaled to
        // about (0.71, 0.71), so a diagonal is no stronger than a straight push.
        return ControlReading{Normalized(Vec2(right().value.x - left().value.x, up().value.x - down().value.x))};
    };
}

/// A control of the one pointer, while the given device drives it.
Control While(PointerDevice device, Control control) {
    // The device is compared at each read, not when the path is resolved, so the binding falls
    // silent as soon as another device takes the pointer.
    return [=] { return Input::ActiveDevice() == device ? control() : ControlReading{}; };
}

Controls PadControls() {
    using enum PadButton;
    return {
        {"buttonSouth", Button(South)},
        {"buttonEast", Button(East)},
        {"buttonWest", Button(West)},
        {"buttonNorth", Button(North)},
        {"leftShoulder", Button(LeftShoulder)},
        {"rightShoulder", Button(RightShoulder)},
        {"leftTrigger", Button(LeftTrigger)},
        {"rightTrigger", Button(RightTrigger)},
        {"leftStickPress", Button(LeftStickPress)},
        {"rightStickPress", Button(RightStickPress)},
        {"start", Button(Start)},
        {"select", Button(Select)},
        {"dpad", Cross(Button(DpadUp), Button(DpadDown), Button(DpadLeft), Button(DpadRight))},
        {"dpad/up", Button(DpadUp)},
        {"dpad/down", Button(DpadDown)},
        {"dpad/left", Button(DpadLeft)},
        {"dpad/right", Button(DpadRight)},
        {"leftStick", Stick(PadAxis::LeftX, PadAxis::LeftY)},
        {"leftStick/up", StickPushed(PadAxis::LeftY, 1)},
        {"leftStick/down", StickPushed(PadAxis::LeftY, -1)},
        {"leftStick/left", StickPushed(PadAxis::LeftX, -1)},
        {"leftStick/right", StickPushed(PadAxis::LeftX, 1)},
        {"rightStick", Stick(PadAxis::RightX, PadAxis::RightY)},
        {"rightStick/up", StickPushed(PadAxis::RightY, 1)},
        {"rightStick/down", StickPushed(PadAxis::RightY, -1)},
        {"rightStick/left", StickPushed(PadAxis::RightX, -1)},
        {"rightStick/right", StickPushed(PadAxis::RightX, 1)},
    };
}

Controls PointerControls() {
    // The star in a touch name is plain text to the lookup, not a pattern. A tap shows only as
    // pressed, when Input::Released() says so, and its value stays 0.
    return {
        {"position", Vector(Input::PointerPosition)},
        {"delta", Vector(Input::PointerDelta)},
        {"scroll", Vector(Input::Wheel)},
        {"leftButton", Button(PointerButton::Primary)},
        {"rightButton", Button(PointerButton::Secondary)},
        {"middleButton", Button(PointerButton::Middle)},
        {"touch*/position", Vector(Input::PointerPosition)},
        {"touch*/press", Button(PointerButton::Primary)},
        {"primaryTouch/tap", [] { return AsButton(false, Input::Released()); }},
    };
}

Controls Usages() {
    const Control submit = [] { return AsButton(InputState::Get().Frame().submit.Held(), Input::SubmitPressed()); };
    // InputState lets the gamepad's east button hold Escape too, so Cancel needs no pad control of
    // its own.
    return {{"{Submit}", submit}, {"{Cancel}", Button(Key::Escape)}};
}

Control KeyboardControl(std::string_view name) {
    // Must come before the lookup, since the key table knows only LeftShift and RightShift.
    if (name == "shift") return AnyOf({Button(Key::LeftShift), Button(Key::RightShift)});
    const std::optional<Key> key = KeyFromName(name);
    if (!key) Panic(Format("No key is named \"{0}\"", name));
    return Button(*key);
}

Control Resolve(std::string_view path) {
    static const Controls pad = PadControls();
    static const Controls pointer = PointerControls();
    static const Controls usages = Usages();

    const std::string_view device = path.substr(0, path.find('/'));
    // Only the first slash divides: "<Gamepad>/leftStick/up" gives the name "leftStick/up". A path
    // without a slash makes substr throw std::out_of_range.
    const std::string_view name = path.substr(device.size() + 1);
    if (device == "*") return usages.at(name);
    if (device == "<Keyboard>") return KeyboardControl(name);
    if (device == "<Gamepad>" || device == "<XInputController>" || device == "<DualShockGamepad>") return pad.at(name);
    if (device == "<Pointer>") return pointer.at(name);
    if (device == "<Mouse>") return While(PointerDevice::Mouse, pointer.at(name));
    if (device == "<Touchscreen>") return While(PointerDevice::Touch, pointer.at(name));
    if (device == "<VirtualMouse>") return While(PointerDevice::Gamepad, pointer.at(name));
    // An unknown device is quietly inert, whereas an unknown name on a known device fails while
    // the binding is being made.
    return [] { return ControlReading{}; };
}

Control ResolvePart(const InputBinding::Part& paths) {
    std::vector<Control> controls;
    for (const std::string_view path : paths) controls.push_back(Resolve(path));
    return AnyOf(std::move(controls));
}

}  // namespace

InputBinding::InputBinding(const char* path) : read(Resolve(path)) {}

InputBinding InputBinding::Directions(const Part& up, const Part& down, const Part& left, const Part& right) {
    return InputBinding(Cross(ResolvePart(up), ResolvePart(down), ResolvePart(left), ResolvePart(right)));
}

InputBinding InputBinding::WithModifier(const Part& modifier, std::string_view button) {
    return InputBinding([gate = ResolvePart(modifier), control = Resolve(button)] {
        // Testing pressed as well lets a modifier tapped within one frame open the gate. The press
        // itself comes from the button alone: if the modifier goes down after it, the value turns
        // on without pressed.
        const ControlReading open = gate();
        return open.value.x > 0 || open.pressed ? control() : ControlReading{};
    });
}

InputBinding InputBinding::In(std::vector<std::string> schemeNames) && {
    // Replaces earlier schemes instead of adding to them, and moves the binding out, so the object
    // it was called on must not be used afterwards.
    schemes = std::move(schemeNames);
    return std::move(*this);
}

}  // namespace engine
