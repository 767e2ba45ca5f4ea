#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class Grill;

/// The piece on one slot of the grill. When it is ready, a click selects it for the mat.
class GrilledMeat : public Component, public ITooltipInteractable {
public:
    float hoverScale = 1.1f;
    float hoverSpeed = 10;  ///< Rate of approach, per second.
    Color hoverTint{1.1f, 1.1f, 1.1f, 1};

    void Initialize(Grill& grill, int index);
    void SetScale(float scale);
    void SetSortingOrder(int order);
    void Show(SpritePtr sprite);

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 0.5f, 0); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

    bool IsReady() const;

    Ref<Grill> parentGrill;
    int slotIndex = -1;
    Ref<SpriteRenderer> spriteRenderer;
    Vec3 originalScale{1};
    bool isHovering = false;
};

}  // namespace game
