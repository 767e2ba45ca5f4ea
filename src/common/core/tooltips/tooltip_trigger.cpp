/*
 * Connects pointer events on an interface element to the shared overlay. Entering either shows the
 * tip at once or leaves a flag for OnUpdate, and leaving clears both.
 */
#include "common/core/tooltips/tooltip_trigger.h"

#include "common/core/tooltips/tooltip_ui.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace game {

void TooltipTriggerBase::OnUiPointerEnter(const PointerEvent&) {
    // Without movement this frame, the element came to the pointer, so the tip waits.
    isWaitingForMove = Input::PointerDelta() == Vec2(0);
    if (!isWaitingForMove) ShowOverlayTooltip(GetProvider(), &RectTransform::Of(*this));
}

void TooltipTriggerBase::OnUiPointerExit(const PointerEvent&) {
    // Otherwise a later movement would show the tip of an element already left.
    isWaitingForMove = false;
    HideOverlayTooltip();
}

void TooltipTriggerBase::OnUpdate() {
    if (!isWaitingForMove || Input::PointerDelta() == Vec2(0)) return;
    isWaitingForMove = false;
    ShowOverlayTooltip(GetProvider(), &RectTransform::Of(*this));
}

void ShowOverlayTooltip(const ITooltipProvider* provider, RectTransform* element) {
    if (auto* overlay = TooltipUI::Instance(); overlay && provider) overlay->Show(provider->GetTooltipData(), element);
}

void HideOverlayTooltip() {
    if (auto* overlay = TooltipUI::Instance()) overlay->Hide();
}

}  // namespace game
