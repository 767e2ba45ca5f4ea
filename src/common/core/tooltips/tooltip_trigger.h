#pragma once

#include "common/core/tooltips/tooltip_provider.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// Shows the overlay tooltip while the pointer is on an interface element. An element that appears under a resting
/// pointer shows its tip once the pointer moves: a screen that has just opened is read before its tips cover it.
class TooltipTriggerBase : public Component, public IHoverHandler {
public:
    virtual const ITooltipProvider* GetProvider() const = 0;

    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    bool isWaitingForMove = false;
};

class TooltipTrigger : public TooltipTriggerBase {
public:
    Ref<ITooltipProvider> tooltipProvider;

    const ITooltipProvider* GetProvider() const override { return tooltipProvider; }
};

/// Both do nothing in a scene without a `TooltipUI`, and the first without a provider. The tip of an interface
/// element keeps clear of it.
void ShowOverlayTooltip(const ITooltipProvider* provider, RectTransform* element = nullptr);
void HideOverlayTooltip();

}  // namespace game
