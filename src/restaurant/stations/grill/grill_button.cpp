/*
 * Turns a press and release over a button into a request to the grill to start one slot. The
 * button keeps no copy of the slot's state: colour, tooltip and clickability are worked out from
 * GetSlotState whenever they are needed. The pointer handlers keep the pressed and hovering flags,
 * and OnUpdate turns those into scale and tint. Initialize has to supply the grill and index
 * first; until then clicks do nothing.
 */
#include "restaurant/stations/grill/grill_button.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/shared/appliance_motion.h"

namespace game {

void GrillButton::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (!audioSource) audioSource = Object().GetComponentInParent<AudioSource>();
    // The scale at creation is the rest size. OnUpdate eases back to it, so a scale set on the
    // object later does not last.
    originalScale = Object().LocalScale();
}

void GrillButton::Initialize(Grill& grill, int index) {
    parentGrill = grill;
    slotIndex = index;
}

bool GrillButton::IsInteractable() const {
    return parentGrill && parentGrill->GetSlotState(slotIndex) == GrillState::HasMeat;
}

void GrillButton::OnUpdate() {
    EaseScaleTowards(Object(), originalScale * (isPressed ? pressScale : 1), pressAnimationSpeed);
    SetTint(spriteRenderer, CurrentColor());
}

// Idle and Ready slots both give normalColor although the button is inactive; only Grilling gives
// disabledColor.
Color GrillButton::CurrentColor() const {
    if (IsInteractable()) return isPressed ? pressedColor : isHovering ? hoverColor : normalColor;
    const bool isBusy = parentGrill && parentGrill->GetSlotState(slotIndex) == GrillState::Grilling;
    return isBusy ? disabledColor : normalColor;
}

void GrillButton::OnPointerEnter() {
    isHovering = true;
    if (parentGrill) parentGrill->OnButtonHoverEnter(slotIndex);
    if (IsInteractable()) PlaySfx(audioSource, hoverSound);
}

void GrillButton::OnPointerExit() {
    isPressed = isHovering = false;
    if (parentGrill) parentGrill->OnButtonHoverExit(slotIndex);
}

void GrillButton::OnPointerDown() {
    isPressed = IsInteractable();
}

void GrillButton::OnPointerUp() {
    // The exchange comes first so that the flag drops even when the slot refuses the click.
    // OnPointerExit clears it too, so a press that slides off the button starts nothing.
    if (!std::exchange(isPressed, false) || !IsInteractable()) return;
    PlaySfx(audioSource, clickSound);
    parentGrill->OnButtonPressed(slotIndex);
}

std::string GrillButton::GetTooltipText() const {
    if (!parentGrill) return T("Button");
    switch (parentGrill->GetSlotState(slotIndex)) {
        case GrillState::HasMeat: return T("Click to GRILL!");
        case GrillState::Grilling: return T("Grilling...");
        case GrillState::Ready: return T("Click meat to select");
        case GrillState::Idle: break;
    }
    return T("Place meat first");
}

}  // namespace game
