/*
 * Hands the hover, press and click calls that reach its object on to events, keeping no state, so
 * that a listener elsewhere need not be a handler on that object.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// Offers the pointer's doings on its object as events, for listeners that live elsewhere.
class PointerTrigger : public Component, public IHoverHandler, public IPressHandler, public IClickHandler {
public:
    Event<const PointerEvent&> OnEntered;
    Event<const PointerEvent&> OnExited;
    Event<const PointerEvent&> OnPressed;
    Event<const PointerEvent&> OnReleased;
    Event<const PointerEvent&> OnClicked;

private:
    void OnUiPointerEnter(const PointerEvent& event) override { OnEntered.Raise(event); }
    void OnUiPointerExit(const PointerEvent& event) override { OnExited.Raise(event); }
    // Raised for whichever button the call is about; a listener that wants only the primary one
    // checks IsPrimary itself.
    void OnUiPointerDown(const PointerEvent& event) override { OnPressed.Raise(event); }
    void OnUiPointerUp(const PointerEvent& event) override { OnReleased.Raise(event); }
    void OnUiClick(const PointerEvent& event) override { OnClicked.Raise(event); }
};

}  // namespace engine
