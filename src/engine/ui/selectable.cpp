/*
 * Tracks whether a control is hovered, pressed and interactable, and shows it. The handlers only
 * change flags and then call RefreshLook, which derives the whole look from them and from Focus,
 * so calling it again is harmless. A primary press is also reported to Focus.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/focus.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr Vec3 FACE_SINK{0, -4, 0};
constexpr float DISABLED_FACE_ALPHA = 0.7f;

}  // namespace

void Selectable::SetInteractable(bool isInteractable) {
    if (std::exchange(interactable, isInteractable) != isInteractable) RefreshLook();
}

bool Selectable::CanInteract() const {
    // Asks the groups anew each time, so nothing has to be told when one of them changes.
    return interactable && IsActiveAndEnabled() && GroupState::Of(Object()).interactable;
}

void Selectable::Select() {
    Focus::Get().Select(&Object());
}

bool Selectable::IsSelected() const {
    return Focus::Get().Selected() == &Object();
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    if (targetGraphic) targetGraphic->raycastTarget = true;
}

void Selectable::OnDisable() {
    // Otherwise a control disabled under the pointer would come back looking hovered or pressed.
    hovered = pressed = false;
    RefreshLook();
}

void Selectable::OnUiPointerEnter(const PointerEvent& /*event*/) {
    hovered = true;
    RefreshLook();
}

void Selectable::OnUiPointerExit(const PointerEvent& /*event*/) {
    hovered = false;
    RefreshLook();
}

void Selectable::OnUiPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary() || !CanInteract()) return;
    pressed = true;
    Focus::Get().FollowPress(*this);
    RefreshLook();
}

void Selectable::OnUiPointerUp(const PointerEvent& event) {
    // CanInteract is not asked here, so a control that was disabled while held is still released.
    if (!event.IsPrimary()) return;
    pressed = false;
    RefreshLook();
}

void Selectable::RefreshLook() {
    const bool hasFocus = IsSelected() && Focus::Get().IsShown();
    const bool isSunk = interactable && pressed;
    ControlLook look;
    // The first match wins: disabled, then pressed, then hovered or focused. Only the control's
    // own switch counts here, not the groups above.
    if (!interactable) {
        look = disabledLook;
    } else if (isSunk) {
        look = pressedLook;
    } else if (hovered || hasFocus) {
        look = hoverLook;
    }

    if (targetGraphic) targetGraphic->SetStateLook(look.sprite, look.tint);
    SetActive(focusMarker, hasFocus);
    if (!face) return;
    face->SetAlpha(interactable ? 1 : DISABLED_FACE_ALPHA);
    // The shift is relative, so it may be applied only when the state flips: a face at y 2 goes to
    // -2 and back to 2, however often the look is refreshed.
    if (std::exchange(faceIsSunk, isSunk) != isSunk) {
        face->Object().SetLocalPosition(face->Object().LocalPosition() + (isSunk ? FACE_SINK : -FACE_SINK));
    }
}

}  // namespace engine
