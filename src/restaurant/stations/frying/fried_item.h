#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/kitchen/mat/plate_pulse.h"

namespace game {

class FryingPan;
struct IngredientData;
struct SideDishData;

/// The food in the pan. Once frying is over it is dragged onto a plate, as a side dish, or into the bin.
class FriedItem : public Component, public ITooltipInteractable {
public:
    float hoverScale = 1.1f;
    float hoverSpeed = 10;  ///< Rate of approach, per second.
    Color hoverTint{1.1f, 1.1f, 1.1f, 1};
    Color failedTint{0.5f, 0.5f, 0.5f, 1};
    float trashDropRadius = 1;
    float plateDropRadius = 1.5f;
    float plateHintPulseAmount = 0.03f;
    float plateHintPulseSpeed = 0.6f;  ///< Pulses a second.

    void Initialize(FryingPan& pan);
    /// Appears as a raw piece.
    void StartRaw(SpritePtr sprite, float scale);
    void SetSprite(SpritePtr sprite);
    void SetSortingOrder(int order);
    void SetFriedIngredient(const IngredientData* fried);
    void SetAsFailed();
    /// Only a piece that can be dragged takes the pointer.
    void SetDraggable(bool canDrag);

    bool IsDraggable() const { return isDraggable; }
    bool IsFailed() const { return isFailed; }
    const IngredientData* FriedIngredient() const { return friedIngredient; }

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 0.5f, 0); }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

    void UpdateTint();
    const SideDishData* FindSideDish() const;
    void ShowPlateHints();
    void HidePlateHints();
    void Drop();
    bool TryPlaceOnPlate();

    Ref<FryingPan> parentPan;
    Ref<SpriteRenderer> spriteRenderer;
    Vec3 originalScale{1};
    bool isHovering = false;
    bool isDraggable = false;
    bool isDragging = false;
    Vec2 dragOffset;
    const IngredientData* friedIngredient = nullptr;
    bool isFailed = false;
    PlatePulse platePulse;
};

}  // namespace game
