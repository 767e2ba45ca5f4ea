/*
 * A press arms the button and a release on it raises the click, unless the interface covers the
 * pointer at either moment. Leaving the sprite disarms it, so a press that wanders off does not
 * count. The derived button adds a tooltip on hover.
 */
#include "common/core/hover/sprite_button.h"

#include "common/core/extensions/ui_helper.h"
#include "common/core/tooltips/tooltip_trigger.h"

namespace game {

void SpriteButton::OnUiPointerDown(const PointerEvent&) {
    if (!UIHelper::IsPointerOverUI()) isPointerDownOnThis = true;
}

void SpriteButton::OnUiPointerUp(const PointerEvent&) {
    if (!isPointerDownOnThis || UIHelper::IsPointerOverUI()) return;
    onClick.Raise();
    // A click also closes the tooltip, which would otherwise wait for the pointer to leave.
    HideOverlayTooltip();
    isPointerDownOnThis = false;
}

void SpriteActionButton::OnHoverEnter() {
    if (!UIHelper::IsPointerOverUI()) ShowOverlayTooltip(tooltipProvider);
}

void SpriteActionButton::OnHoverExit() {
    HideOverlayTooltip();
}

}  // namespace game
