/*
 * Turns a player's moves, buttons and keys into device events and pushes them into the engine's
 * InputState. Hand::For picks the device, and the Driver steps frames between the calls so that
 * the events can take effect. Keys go out as keyboard events unless the gamepad has a control for
 * them.
 */
#include "driver/hand.h"

#include "engine/input/input_state.h"
#include "engine/time/time.h"

namespace playtest {
namespace {

using namespace engine;

void Send(device::Event event) {
    InputState::Get().Push(std::move(event));
}

class MouseHand : public Hand {
    void Steer(Vec2 point) override { Send(device::MouseMoved{point}); }
    void SetButton(PointerButton button, bool down) override { Send(device::MouseButtonChanged{button, down}); }
};

/// The secondary button is a second finger beside the first.
class TouchHand : public Hand {
    using Phase = device::FingerChanged::Phase;

    // Kept here because a lifted finger sends no events; Steer then only moves this point, and the
    // next finger comes down on it.
    Vec2 Position() const override { return position; }

    void Steer(Vec2 point) override {
        position = point;
        for (int finger = 0; finger < fingersDown; ++finger)
            Send(device::FingerChanged{finger, Phase::Moved, position});
    }

    void SetButton(PointerButton button, bool down) override {
        // A press adds fingers up to the wanted number, and a release lifts them all, whichever
        // button it names. A secondary press from rest puts down finger 0, then 1; its release
        // lifts 1, then 0.
        const int wanted = !down ? 0 : button == PointerButton::Secondary ? 2 : 1;
        while (fingersDown < wanted) Send(device::FingerChanged{fingersDown++, Phase::Down, position});
        while (fingersDown > wanted) Send(device::FingerChanged{--fingersDown, Phase::Up, position});
    }

    Vec2 position = Input::PointerPosition();
    int fingersDown = 0;
};

class GamepadHand : public Hand {
public:
    // The pad is announced before it sends any stick or button event.
    GamepadHand() { Send(device::PadAdded{}); }

private:
    void Steer(Vec2 point) override {
        // The pointer's speed grows with the square of the push.
        const Vec2 way = point - Position();
        // The least delta keeps the division below from being by zero when no time has passed.
        const float longestStep = InputState::PAD_POINTER_SPEED * std::max(Time::RealDelta(), 1e-3f);
        // The root undoes the square: a point a quarter of the longest step away needs half a
        // push, which gives a quarter of the speed. Anything beyond one step gets a full push and
        // takes several frames.
        Push(Normalized(way) * std::sqrt(Clamp01(Length(way) / longestStep)));
    }

    // Centres the stick, whose last push would otherwise stay in force after the move.
    void Rest() override { Push({0, 0}); }

    void SetButton(PointerButton button, bool down) override {
        Send(device::PadButtonChanged{button == PointerButton::Primary ? PadButton::South : PadButton::West, down});
    }

    void SetKey(Key key, bool down) override {
        switch (key) {
            case Key::Escape: return Send(device::PadButtonChanged{PadButton::East, down});
            case Key::Q: return Send(device::PadButtonChanged{PadButton::LeftShoulder, down});
            case Key::E: return Send(device::PadButtonChanged{PadButton::RightShoulder, down});
            // A and D share one axis, so lifting either centres it.
            case Key::A: return Send(device::PadAxisMoved{PadAxis::RightX, down ? -1.f : 0.f});
            case Key::D: return Send(device::PadAxisMoved{PadAxis::RightX, down ? 1.f : 0.f});
            default: return Hand::SetKey(key, down);
        }
    }

    static void Push(Vec2 stick) {
        Send(device::PadAxisMoved{PadAxis::LeftX, stick.x});
        Send(device::PadAxisMoved{PadAxis::LeftY, stick.y});
    }
};

}  // namespace

std::unique_ptr<Hand> Hand::For(PointerDevice device) {
    if (device == PointerDevice::Touch) return std::make_unique<TouchHand>();
    if (device == PointerDevice::Gamepad) return std::make_unique<GamepadHand>();
    // Any device other than touch and gamepad is played with the mouse.
    return std::make_unique<MouseHand>();
}

void Hand::SetKey(Key key, bool down) {
    Send(device::KeyChanged{key, down});
}

}  // namespace playtest
