#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/stations/shared/shelf.h"

namespace game {

class FryableIngredient;
struct IngredientData;

/// The box of one raw ingredient for the pan. Stock is spent only when a pan takes the piece.
class FryableIngredientStation : public Component, public ITooltipInteractable {
public:
    const IngredientData* ingredientData = nullptr;
    float spawnedScale = 0.5f;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<GameObject> lockOverlay;
    ShelfColors colors;
    Ref<AudioSource> audioSource;
    Clip selectSound = nullptr;
    Clip lockedSound = nullptr;
    Clip outOfStockSound = nullptr;
    Vec3 tooltipOffset{0, 1, 0};

    /// Shows, hides and tints the box by what is unlocked and in stock now.
    void RefreshUnlockStatus();
    bool IsUnlocked() const { return isUnlocked; }
    bool HasStock() const;
    int GetCurrentStock() const;
    /// A pan took the piece that was out.
    void OnIngredientUsed();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + tooltipOffset; }

private:
    void OnCreate() override;
    void OnEnable() override { RefreshUnlockStatus(); }
    void OnStart() override;
    void OnPointerDown() override;

    void OnIngredientUnlocked(const IngredientData* ingredient);
    void SetVisible(bool visible);
    void UpdateTint();
    void LetPieceOut();

    bool isUnlocked = true;
    Ref<FryableIngredient> currentSpawnedIngredient;
};

}  // namespace game
