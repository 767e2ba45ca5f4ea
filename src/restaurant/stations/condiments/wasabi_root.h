#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "common/core/world/carry.h"

namespace game {

class SFXHelper;
class StockManager;
class WasabiGrater;
struct IngredientData;

/// The stock of wasabi roots. Dropping one on a free grater spends it and starts the grinding.
class WasabiRoot : public Component, public ITooltipInteractable {
public:
    const IngredientData* wasabiIngredientData = nullptr;
    int defaultStock = 10;         ///< Its own count, without an ingredient or a stock manager.
    float graterSnapDistance = 2;  ///< Depth included.
    float dragZPosition = CARRY_DEPTH;
    Ref<SpriteRenderer> spriteRenderer;
    Color normalColor;
    Color draggingColor{0.9f, 1, 0.9f, 1};
    Color readyColor{0, 1, 0, 1};
    Color emptyColor{0.5f, 0.5f, 0.5f, 0.5f};
    Ref<SFXHelper> sfxHelper;
    Clip pickupSound = nullptr;
    Clip dropSound = nullptr;
    Clip emptySound = nullptr;

    int CurrentStock() const;
    bool HasStock() const { return CurrentStock() > 0; }
    void UseStock();
    void AddStock(int amount);

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    StockManager* Inventory() const;
    WasabiGrater* FindAcceptingGrater() const;
    void UpdateTint();

    int ownStock = 0;
    bool isDragging = false;
    HomePose home;
};

}  // namespace game
