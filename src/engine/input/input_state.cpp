/*
 * Applies queued device events to one InputFrame, which holds the state that the rest of the
 * engine reads. BeginFrame clears the last frame's edges, applies events in the order they came
 * and then lets the left stick move the pointer; RunActions belongs after it, so that action maps
 * see the new frame. Fingers and gamepad buttons also act as pointer buttons or keys, and
 * ButtonState keeps their holds apart. The navigating flag decides whether the south button
 * submits or clicks.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/lists.h"
#include "engine/input/input_action.h"

namespace engine {
namespace {

using Holder = ButtonState::Holder;

constexpr float STICK_DEAD_ZONE = 0.18f;
constexpr float AXIS_PRESS_POINT = 0.5f;

}  // namespace

// Each holder owns one bit, and the button is up only when no bit is left. With a key and the pad
// both on it, holders goes 1, 5, 4, 0: pressed is set at the first step and released at the last.
void ButtonState::Set(bool down, Holder holder) {
    const bool wasHeld = Held();
    const auto bit = static_cast<std::uint8_t>(holder);
    holders = static_cast<std::uint8_t>(down ? holders | bit : holders & ~bit);
    // Edges accumulate until BeginFrame, so a press and release within one frame leave both set
    // although Held() is false.
    pressed |= Held() && !wasHeld;
    released |= wasHeld && !Held();
    // A repeated down from a Direct holder types again while the button is held; other holders
    // type only when it was up.
    typed |= down && (holder == Holder::Direct || !wasHeld);
}

void InputState::BeginFrame(float realDeltaTime) {
    ClearEdges();
    // The press comes one frame after the pointer arrived, so the frame between shows the pointer
    // in place with the button still up.
    if (std::exchange(fingerLanding, false)) frame.pointerButtons[PointerButton::Primary].Set(true, Holder::Finger);
    // A landing stops the queue, and later events wait. For a quick tap, the next frame gets the
    // press above and then the finger's release from the queue, so neither is lost.
    while (!queue.empty() && !fingerLanding) {
        std::visit([this](const auto& event) { Apply(event); }, queue.front());
        queue.pop_front();
    }
    SteerPointer(realDeltaTime);
}

void InputState::AddActionMap(InputActionMap& map) {
    // Duplicates are not filtered out: a map added twice would be updated twice a frame.
    actionMaps.emplace_back(map);
}

void InputState::RunActions() {
    RemoveDead(actionMaps);
    // A map that a callback enables must not get the very press that enabled it.
    const auto enabled = Filter(actionMaps, [](const Ref<InputActionMap>& map) { return map->IsEnabled(); });
    for (const Ref<InputActionMap>& map : enabled) {
        // Tested again here because a callback of an earlier map may have destroyed this one.
        if (map) map->Update();
    }
}

void InputState::ClearEdges() {
    for (ButtonState& button : frame.pointerButtons) button.BeginFrame();
    for (ButtonState& key : frame.keys) key.BeginFrame();
    for (ButtonState& button : frame.padButtons) button.BeginFrame();
    frame.submit.BeginFrame();
    frame.pointerDelta = frame.wheel = {0, 0};
    frame.text.clear();
}

void InputState::SteerPointer(float realDeltaTime) {
    const Vec2 stick{frame.padAxes[PadAxis::LeftX], frame.padAxes[PadAxis::LeftY]};
    // A resting stick must not reach MovePointer, which would make the gamepad the active device
    // in every frame. The exact comparison works because the dead zone stores a true 0.
    if (stick == Vec2{0, 0}) return;
    // Speed grows with the square of the push, for fine aim near the centre.
    const Vec2 step = stick * std::min(glm::length(stick), 1.f) * PAD_POINTER_SPEED * realDeltaTime;
    // Half a push moves at 0.5 * 0.5 * 1400 = 350 pixels a second, a full one at 1400.
    MovePointer(glm::clamp(frame.pointer + step, Vec2{0, 0}, Screen::SIZE), PointerDevice::Gamepad);
}

void InputState::MovePointer(Vec2 position, PointerDevice mover) {
    // Must run before the pointer is overwritten. Deltas add up over the frame: moves from 10 to
    // 14 to 11 leave 1.
    frame.pointerDelta += position - frame.pointer;
    frame.pointer = position;
    frame.device = mover;
    navigating = false;
}

void InputState::PressSouth(bool down) {
    // A release goes to both buttons, so the one that took the press is let go even if navigating
    // has changed since.
    frame.submit.Set(down && navigating, Holder::Pad);
    frame.pointerButtons[PointerButton::Primary].Set(down && !navigating, Holder::Pad);
}

void InputState::Apply(const device::MouseMoved& event) {
    MovePointer(event.position, PointerDevice::Mouse);
}

void InputState::Apply(const device::MouseNudged& event) {
    // Leaves the pointer, the active device and navigating as they are; only the delta grows.
    frame.pointerDelta += event.delta;
}

void InputState::Apply(const device::MouseButtonChanged& event) {
    frame.device = PointerDevice::Mouse;
    frame.pointerButtons[event.button].Set(event.down);
}

void InputState::Apply(const device::WheelTurned& event) {
    frame.wheel += event.notches;
}

void InputState::Apply(const device::FingerChanged& event) {
    using Phase = device::FingerChanged::Phase;
    if (event.phase == Phase::Down) {
        frame.fingers.push_back(event.finger);
        if (!primaryFinger) {
            primaryFinger = event.finger;
            frame.pointer = event.position;  // A landing is a jump, not a movement.
            fingerLanding = true;
        } else if (!secondaryFinger) {
            secondaryFinger = event.finger;
            frame.pointerButtons[PointerButton::Secondary].Set(true, Holder::Finger);
        }
    }
    // A first finger that has just landed adds no delta here, because the pointer is already at
    // its position; the call still makes touch the active device.
    if (event.finger == primaryFinger) MovePointer(event.position, PointerDevice::Touch);
    if (event.phase != Phase::Up) return;

    std::erase(frame.fingers, event.finger);
    if (event.finger == primaryFinger) {
        // The second finger is not promoted: it stays the secondary button, and the next finger to
        // land becomes the primary.
        primaryFinger.reset();
        frame.pointerButtons[PointerButton::Primary].Set(false, Holder::Finger);
    } else if (event.finger == secondaryFinger) {
        secondaryFinger.reset();
        frame.pointerButtons[PointerButton::Secondary].Set(false, Holder::Finger);
    }
}

void InputState::Apply(const device::KeyChanged& event) {
    frame.keys[event.key].Set(event.down);
    if (event.key == Key::Enter || event.key == Key::KeypadEnter) frame.submit.Set(event.down);
}

void InputState::Apply(const device::TextTyped& event) {
    frame.text += event.text;
}

void InputState::Apply(const device::PadButtonChanged& event) {
    const bool down = event.down;
    // Only a press claims the pointer, so the releases made up for an unplugged pad leave the
    // active device alone.
    if (down) frame.device = PointerDevice::Gamepad;
    frame.padButtons[event.button].Set(down);
    switch (event.button) {
        case PadButton::South: PressSouth(down); break;
        case PadButton::West: frame.pointerButtons[PointerButton::Secondary].Set(down, Holder::Pad); break;
        case PadButton::East: frame.keys[Key::Escape].Set(down, Holder::Pad); break;
        case PadButton::LeftShoulder: frame.keys[Key::Q].Set(down, Holder::Pad); break;
        case PadButton::RightShoulder: frame.keys[Key::E].Set(down, Holder::Pad); break;
        case PadButton::DpadLeft:
        case PadButton::DpadRight:
        case PadButton::DpadUp:
        // Letting go of the d-pad does not end navigating; only MovePointer does.
        case PadButton::DpadDown: navigating |= down; break;
        default: break;
    }
}

void InputState::Apply(const device::PadAxisMoved& event) {
    // Values inside the dead zone become 0 and the rest pass unscaled, so the smallest push reads
    // 0.18.
    const float value = std::abs(event.value) < STICK_DEAD_ZONE ? 0 : event.value;
    frame.padAxes[event.axis] = value;
    switch (event.axis) {
        case PadAxis::RightX:
            // Both keys are set on each event, so a flick from -0.7 to 0.7 lets go of A as it
            // presses D.
            frame.keys[Key::A].Set(value < -AXIS_PRESS_POINT, Holder::Pad);
            frame.keys[Key::D].Set(value > AXIS_PRESS_POINT, Holder::Pad);
            break;
        case PadAxis::LeftPull: frame.padButtons[PadButton::LeftTrigger].Set(value > AXIS_PRESS_POINT); break;
        case PadAxis::RightPull: frame.padButtons[PadButton::RightTrigger].Set(value > AXIS_PRESS_POINT); break;
        default: break;
    }
}

void InputState::Apply(const device::PadAdded&) {
    ++frame.padCount;
}

void InputState::Apply(const device::PadRemoved&) {
    frame.padCount = std::max(frame.padCount - 1, 0);
    // An unplugged pad never reports letting go.
    for (std::size_t i = 0; i < frame.padButtons.size(); ++i) {
        // Going through Apply also frees the keys and pointer buttons that the pad was holding.
        Apply(device::PadButtonChanged{static_cast<PadButton>(i), false});
    }
    for (std::size_t i = 0; i < frame.padAxes.size(); ++i) Apply(device::PadAxisMoved{static_cast<PadAxis>(i), 0});
}

}  // namespace engine
