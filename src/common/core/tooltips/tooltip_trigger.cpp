#include "common/core/tooltips/tooltip_trigger.h"

#include "common/core/tooltips/tooltip_ui.h"

namespace game {

void TooltipTriggerBase::OnUiPointerEnter(const PointerEvent&) {
    ShowOverlayTooltip(GetProvider());
}

void TooltipTriggerBase::OnUiPointerExit(const PointerEvent&) {
    HideOverlayTooltip();
}

void ShowOverlayTooltip(const ITooltipProvider* provider) {
    if (auto* overlay = TooltipUI::Instance(); overlay && provider) overlay->Show(provider->GetTooltipData());
}

void HideOverlayTooltip() {
    if (auto* overlay = TooltipUI::Instance()) overlay->Hide();
}

}  // namespace game
