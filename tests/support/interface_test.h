/*
 * Turns pointer and key actions into device events, pushed into the input state one at a time with
 * a frame run after each. Larger actions are made of these sends, so a press and its release fall
 * in different frames.
 */
#pragma once

#include "engine/input/input_state.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace engine {

/// A test that works the mouse and the keys. Each action takes a frame or two.
class InterfaceTest : public EngineTest {
protected:
    static Vec2 CenterOf(const Component& component) { return RectTransform::Of(component).ScreenRect().Center(); }

    void Send(device::Event event) {
        InputState::Get().Push(std::move(event));
        Step();
    }
    void MoveTo(Vec2 point) { Send(device::MouseMoved{point}); }
    void Press(PointerButton button = PointerButton::Primary) { Send(device::MouseButtonChanged{button, true}); }
    void Release(PointerButton button = PointerButton::Primary) { Send(device::MouseButtonChanged{button, false}); }
    void Click(Vec2 point, PointerButton button = PointerButton::Primary) {
        MoveTo(point);
        Press(button);
        Release(button);
    }
    void Click(const Component& target) { Click(CenterOf(target)); }
    // The move to the end comes while the button is down, in a frame of its own, so controls see a
    // drag rather than two separate points.
    void Drag(Vec2 from, Vec2 to) {
        MoveTo(from);
        Press();
        MoveTo(to);
        Release();
    }
    void Tap(Key key) {
        Send(device::KeyChanged{key, true});
        Send(device::KeyChanged{key, false});
    }
};

}  // namespace engine
