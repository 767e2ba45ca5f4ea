/*
 * Answers questions about the player's input from the frame that InputState holds, and changes
 * nothing in it. Buttons and keys are looked up by their enum value in tables of button states,
 * while the keyboard and mouse axes are worked out from the other answers given here. Only
 * PointerWorld needs something more, the main camera.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

constexpr float MOUSE_AXIS_SCALE = 0.1f;

const InputFrame& Frame() {
    return InputState::Get().Frame();
}

// Two keys for one direction count once: D and the right arrow together give 1, not 2.
float EitherHeld(Key first, Key second) {
    return Input::Held(first) || Input::Held(second) ? 1.f : 0.f;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return Frame().pointer;
}

Vec2 Input::PointerDelta() {
    return Frame().pointerDelta;
}

Vec2 Input::PointerWorld() {
    const auto camera = Camera::Main();
    // Without a main camera the answer is the world's origin, not an error.
    return camera ? Vec2(camera->ScreenToWorld(PointerPosition())) : Vec2{0, 0};
}

PointerDevice Input::ActiveDevice() {
    return Frame().device;
}

bool Input::Pressed(PointerButton button) {
    return Frame().pointerButtons[button].Pressed();
}

bool Input::Held(PointerButton button) {
    return Frame().pointerButtons[button].Held();
}

bool Input::Released(PointerButton button) {
    return Frame().pointerButtons[button].Released();
}

bool Input::Pressed(Key key) {
    return Frame().keys[key].Pressed();
}

bool Input::Held(Key key) {
    return Frame().keys[key].Held();
}

bool Input::Released(Key key) {
    return Frame().keys[key].Released();
}

bool Input::Typed(Key key) {
    return Frame().keys[key].Typed();
}

bool Input::Pressed(PadButton button) {
    return Frame().padButtons[button].Pressed();
}

bool Input::Held(PadButton button) {
    return Frame().padButtons[button].Held();
}

bool Input::Released(PadButton button) {
    return Frame().padButtons[button].Released();
}

bool Input::AnyPressed() {
    // Generic, so that one lambda serves the pointer, key and gamepad tables even where their
    // types differ.
    const auto anyOf = [](const auto& buttons) { return std::ranges::any_of(buttons, &ButtonState::Pressed); };
    return anyOf(Frame().pointerButtons) || anyOf(Frame().keys) || anyOf(Frame().padButtons);
}

bool Input::SubmitPressed() {
    return Frame().submit.Pressed();
}

float Input::Axis(InputAxis axis) {
    switch (axis) {
        // Opposite directions cancel out: D alone gives 1 - 0 = 1, and D with the left arrow 1 - 1
        // = 0.
        case InputAxis::Horizontal: return EitherHeld(Key::D, Key::RightArrow) - EitherHeld(Key::A, Key::LeftArrow);
        case InputAxis::Vertical: return EitherHeld(Key::W, Key::UpArrow) - EitherHeld(Key::S, Key::DownArrow);
        // A pointer that moved by 30 gives 3. Nothing is clamped, so the mouse axes can go well
        // beyond -1 to 1.
        case InputAxis::MouseX: return PointerDelta().x * MOUSE_AXIS_SCALE;
        case InputAxis::MouseY: return PointerDelta().y * MOUSE_AXIS_SCALE;
        case InputAxis::MouseScrollWheel: return Wheel().y * MOUSE_AXIS_SCALE;
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

float Input::Axis(PadAxis axis) {
    return Frame().padAxes[axis];
}

Vec2 Input::Wheel() {
    return Frame().wheel;
}

int Input::TouchCount() {
    return static_cast<int>(Frame().fingers.size());
}

int Input::GamepadCount() {
    return Frame().padCount;
}

// The reference is to the frame's own string, so a caller that wants to keep the text must copy
// it.
const std::string& Input::TypedText() {
    return Frame().text;
}

}  // namespace engine
