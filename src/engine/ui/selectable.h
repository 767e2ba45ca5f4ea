#pragma once

#include "engine/base/color.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// How a control's image looks in one state.
struct ControlLook {
    SpritePtr sprite;  ///< Null keeps the image's own.
    Color tint;
};

/// Base of the controls: it can be hovered, pressed, disabled, and selected for the keys and the pad.
class Selectable : public Component, public IHoverHandler, public IPressHandler {
public:
    Ref<Image> targetGraphic;  ///< The image on the same object unless set. It is made a hit target.
    ControlLook hoverLook{nullptr, {0.96f, 0.96f, 0.96f, 1}};
    ControlLook pressedLook{nullptr, {0.8f, 0.8f, 0.8f, 1}};
    ControlLook disabledLook{nullptr, {0.8f, 0.8f, 0.8f, 0.5f}};
    Ref<CanvasGroup> face;        ///< What is written on it: sinks while pressed and pales while disabled.
    Ref<GameObject> focusMarker;  ///< Active while the keys or the pad are on it.
    bool navigable = true;

    /// Its own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    /// Whether it responds now: active, interactable, and allowed to by the groups above.
    bool CanInteract() const;
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

    void Select();
    bool IsSelected() const;

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshLook(); }
    void OnStart() override { RefreshLook(); }
    void OnDisable() override;
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent& event) override;
    void OnUiPointerDown(const PointerEvent& event) override;
    void OnUiPointerUp(const PointerEvent& event) override;

    /// Enter or the south button while selected.
    virtual void OnSubmit() {}
    /// An arrow while selected. Returns whether the control used it, in which case the selection stays.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }
    virtual void OnDeselect() {}

private:
    friend class Focus;

    void RefreshLook();

    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
    bool faceIsSunk = false;
};

/// A control that is worked by a click, by Enter or by the south button.
class Clickable : public Selectable, public IClickHandler {
public:
    /// As if the player had; nothing happens unless it can be interacted with.
    void Click() {
        if (CanInteract()) Activate();
    }

private:
    virtual void Activate() = 0;

    void OnUiClick(const PointerEvent& event) override {
        if (event.IsPrimary()) Click();
    }
    void OnSubmit() override { Click(); }
};

}  // namespace engine
