#pragma once

#include "engine/input/keys.h"
#include "engine/scene/game_object.h"

/// What a component implements to hear the pointer on a graphic, or on a collider that a `PhysicsRaycaster` sees. Apart
/// from hovering, an event goes to the nearest object up the tree that handles it. Disabled components hear nothing.

namespace engine {

struct PointerEvent {
    PointerButton button = PointerButton::Primary;
    Vec2 position{0};  ///< On the screen.
    Vec2 delta{0};     ///< Since the last frame.
    Vec2 pressPosition{0};
    Vec2 scroll{0};       ///< Wheel notches; y is positive away from the player.
    Ref<GameObject> hit;  ///< The topmost object under the pointer.

    bool IsPrimary() const { return button == PointerButton::Primary; }
};

/// An object and its children count as one: moving among them neither leaves nor enters it.
class IHoverHandler {
public:
    virtual void OnUiPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnUiPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~IHoverHandler() = default;
};

/// The release goes to the object that got the press, wherever the pointer is by then.
class IPressHandler {
public:
    virtual void OnUiPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnUiPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~IPressHandler() = default;
};

/// A press and release of any button on the same object.
class IClickHandler {
public:
    virtual void OnUiClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

/// A drag that belongs to another object than the press, as in a scrolling list of buttons, cancels the click.
class IDragHandler {
public:
    virtual void OnUiBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnUiDrag(const PointerEvent& event) = 0;
    virtual void OnUiEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnUiScroll(const PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace engine
