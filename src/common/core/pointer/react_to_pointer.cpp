/*
 * Polls the control system for hovering, waits out the delay, then raises the entered event and
 * sends the tip. Leaving withdraws the tip and resets the pointer's look. Selection is separate:
 * it follows the primary click and needs focus, but not the elapsed delay.
 */
#include "common/core/pointer/react_to_pointer.h"

#include "common/core/pointer/control_system.h"
#include "common/frontend/localization/translate.h"

namespace game {

void ReactToPointer::OnCreate() {
    if (!Control) Control = FindFirst<ControlSystem>();
}

void ReactToPointer::OnStart() {
    if (Control && !IsUIElement) Control->PrimaryMouseClicked.Subscribe(this, &ReactToPointer::Select);
}

void ReactToPointer::OnUpdate() {
    if (Disabled || !Control) return;
    const bool hovered = Control->IsHovered(Object());
    // Focus is that of the previous update, so even a delay of 0 enters on the second hovered
    // update. The timer restarts whenever hovering ends.
    const bool delayElapsed = focused && hoverDelayTimer >= HoverDelay;
    if (hovered && delayElapsed && !focusTriggered) Enter();
    // Runs even if the delay never elapsed, so an exited event can come without an entered one.
    if (!hovered && focused) Leave();
    hoverDelayTimer = hovered ? hoverDelayTimer + Time::Delta() : 0;
    focused = hovered;
}

void ReactToPointer::OnDisable() {
    // Raised whether or not the pointer was here, so listeners must accept an exit at any time.
    OnPointerExited.Raise();
    if (Control) Control->PointerTooltipUpdated.Raise("");
}

void ReactToPointer::Enter() {
    focusTriggered = true;
    OnPointerEntered.Raise();
    if (!TooltipMessage.empty()) {
        // The addition is shown only with a localized message; otherwise the message goes out as
        // written.
        Control->PointerTooltipUpdated.Raise(shouldLocalize ? T(TooltipMessage) + AdditionalTooltipMessage
                                                            : TooltipMessage);
        Control->PointerTooltipUpdatedLeft.Raise(Left);
    }
    if (Disabled) Control->PointerDisplayModeChanged.Raise(PointerDisplayMode::Locked);
}

void ReactToPointer::Leave() {
    focusTriggered = false;
    OnPointerExited.Raise();
    if (!TooltipMessage.empty()) Control->PointerTooltipUpdated.Raise("");
    Control->PointerDisplayModeReset.Raise();
}

void ReactToPointer::Select() {
    // The click event reaches every subscriber, and focus singles out the one under the pointer.
    if (focused && Object().IsActive() && (!gameCanvas || gameCanvas->IsActive())) OnPointerSelected.Raise();
}

}  // namespace game
