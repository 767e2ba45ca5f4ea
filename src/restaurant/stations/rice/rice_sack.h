#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class SFXHelper;
struct IngredientData;

/// The sack of raw rice. A portion is carried from it to an idle cooker, and only then spent.
class RiceSack : public Component, public ITooltipInteractable {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Color normalColor;
    Color selectedColor{1, 1, 0.8f, 1};
    Color emptyColor{0.7f, 0.7f, 0.7f, 1};
    Color lowStockColor{1, 0.9f, 0.7f, 1};
    SpritePtr draggedRiceSprite;  ///< The sack's own when there is none.
    Vec3 draggedRiceScale{0.5f};
    const IngredientData* riceSackIngredient = nullptr;
    Ref<SFXHelper> sfxHelper;
    Clip hoverSound = nullptr;
    Clip pickupSound = nullptr;
    Clip emptySound = nullptr;

    /// A portion can be taken, from stock or against the penalty.
    bool HasRice() const;
    int CurrentStock() const;
    void CancelDrag();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

    void OfferToCooker();
    void UpdateTint();

    Ref<GameObject> draggedRice;
};

}  // namespace game
