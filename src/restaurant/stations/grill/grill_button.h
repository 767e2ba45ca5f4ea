#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class Grill;

/// The button that starts one slot of the grill.
class GrillButton : public Component, public ITooltipInteractable {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Color normalColor;
    Color hoverColor{1, 0.95f, 0.9f, 1};
    Color pressedColor{1, 0.8f, 0.7f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    float pressScale = 0.9f;
    float pressAnimationSpeed = 10;  ///< Rate of approach, per second.
    Ref<AudioSource> audioSource;
    Clip hoverSound = nullptr;
    Clip clickSound = nullptr;

    void Initialize(Grill& grill, int index);
    /// A raw piece waits on its slot.
    bool IsInteractable() const;

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 0.5f, 0); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    Color CurrentColor() const;

    Ref<Grill> parentGrill;
    int slotIndex = -1;
    Vec3 originalScale{1};
    bool isPressed = false;
    bool isHovering = false;
};

}  // namespace game
