/*
 * Turns the object under the pointer and the state of the buttons into events for components.
 * Route first updates the hovered chain, then follows each button through its own Press record,
 * and sends the wheel last. The chain and the records last from one call to the next, so that
 * exits, releases and drags reach the objects concerned after the pointer has moved on.
 */
#include "engine/ui/pointer_router.h"

#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// Pixels that a press may wander before it is a drag.
constexpr float DRAG_THRESHOLD = 10;

template <class Handler>
Handler* AsListening(Component* component) {
    // The handler interfaces are not components themselves, so a dynamic cast has to find out
    // whether this one implements them.
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest object at or above `object` that handles such events.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    while (object && std::ranges::none_of(object->GetComponents<Component>(), AsListening<Handler>)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler>
void Send(GameObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (Component* component : object->GetComponents<Component>()) {
        if (auto* handler = AsListening<Handler>(component)) (handler->*method)(event);
    }
}

}  // namespace

void PointerRouter::Route(GameObject* hit) {
    PointerEvent event{.position = Input::PointerPosition(), .delta = Input::PointerDelta(), .hit = hit};
    Hover(event);
    for (std::size_t button = 0; button < presses.size(); ++button) {
        event.button = static_cast<PointerButton>(button);
        Follow(presses[button], event);
    }

    // The loop leaves the last button in the event, which would otherwise go out with the scroll.
    event.button = PointerButton::Primary;
    event.scroll = Input::Wheel();
    if (event.scroll != Vec2(0)) Send(FindHandler<IScrollHandler>(event.hit), &IScrollHandler::OnUiScroll, event);
}

void PointerRouter::Hover(const PointerEvent& event) {
    // The front of the chain is the object that was hit, so comparing it is enough to notice a
    // change. An empty chain has no front and is tested apart.
    if (hovered.empty() ? !event.hit : hovered.front() == event.hit) return;

    // Handlers run with the new chain already in place. Going from one child to its sibling sends
    // an exit and an enter to those two, while their parent is in both chains and hears nothing.
    const std::vector<Ref<GameObject>> before = std::exchange(hovered, {});
    for (GameObject* object = event.hit; object; object = object->Parent()) hovered.emplace_back(object);
    for (const Ref<GameObject> object : before) {
        if (!Contains(hovered, object)) Send(object, &IHoverHandler::OnUiPointerExit, event);
    }
    for (const Ref<GameObject> object : hovered) {
        if (!Contains(before, object)) Send(object, &IHoverHandler::OnUiPointerEnter, event);
    }
}

void PointerRouter::Follow(Press& press, PointerEvent event) {
    // When a button both went down and came up within the frame, its state at the end tells which came first.
    event.pressPosition = press.start;
    // Comes before the release, so that movement in the last frame still counts and may turn a
    // click into a drag.
    if (press.isDown) Drag(press, event);
    if (press.isDown && Input::Released(event.button)) End(press, event);
    if (Input::Pressed(event.button)) Begin(press, event);
    // Catches a press that began and ended within this frame, which the check above could not yet
    // know of.
    if (press.isDown && !Input::Held(event.button)) End(press, event);
}

void PointerRouter::Begin(Press& press, PointerEvent& event) {
    // The event is the caller's own, so an End in the same frame also reports the new press
    // position.
    event.pressPosition = event.position;
    press = {.isDown = true,
             .start = event.position,
             .pressed = FindHandler<IPressHandler>(event.hit),
             .clicked = FindHandler<IClickHandler>(event.hit),
             .dragged = FindHandler<IDragHandler>(event.hit)};
    Send(press.pressed, &IPressHandler::OnUiPointerDown, event);
}

void PointerRouter::Drag(Press& press, const PointerEvent& event) {
    if (!press.dragged || event.delta == Vec2(0)) return;
    if (!press.isDragging) {
        // Measured straight from the press: 6 across and 8 up make 10, which starts the drag.
        if (Distance(event.position, press.start) < DRAG_THRESHOLD) return;
        press.isDragging = true;
        if (press.clicked != press.dragged) press.clicked = nullptr;
        // The press gets its release early, and clearing the record keeps End from sending a
        // second one.
        if (press.pressed != press.dragged)
            Send(std::exchange(press.pressed, {}), &IPressHandler::OnUiPointerUp, event);
        Send(press.dragged, &IDragHandler::OnUiBeginDrag, event);
    }
    Send(press.dragged, &IDragHandler::OnUiDrag, event);
}

void PointerRouter::End(Press& press, const PointerEvent& event) {
    // The record is emptied before any handler runs, so the button already counts as up during
    // these calls.
    const Press ended = std::exchange(press, {});
    Send(ended.pressed, &IPressHandler::OnUiPointerUp, event);
    // If neither end has a click handler the two nulls match, and Send does nothing.
    if (ended.clicked == FindHandler<IClickHandler>(event.hit)) Send(ended.clicked, &IClickHandler::OnUiClick, event);
    if (ended.isDragging) Send(ended.dragged, &IDragHandler::OnUiEndDrag, event);
}

}  // namespace engine
