#pragma once

#include <optional>

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class SFXHelper;
struct IngredientData;

/// The tub of one ingredient. A click takes the ingredient in hand; a drag onto the mat lays one piece.
/// It fades as its stock runs low, and is hidden while no recipe needs it or it is out of season.
class IngredientStation : public Component, public ITooltipInteractable {
public:
    const IngredientData* ingredientData = nullptr;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<GameObject> lockOverlay;
    Color lockedColor{0.3f, 0.3f, 0.3f, 1};
    Color unlockedColor = colors::WHITE;
    Color outOfStockColor{0.65f, 0.6f, 0.55f, 0.75f};
    Color lowStockColor{0.85f, 0.78f, 0.65f, 1};
    int lowStockThreshold = 5;
    float colorLerpSpeed = 4;  ///< Rate of approach, per second.
    Ref<SFXHelper> sfxHelper;
    Clip lockedSound = nullptr;  ///< Also stands in for the next two.
    Clip outOfStockSound = nullptr;
    Clip outOfSeasonSound = nullptr;
    Vec3 tooltipOffset{0, 2, 0};

    bool IsUnlocked() const { return isUnlocked; }
    bool IsInSeason() const { return isInSeason; }
    bool HasStock() const;
    int GetCurrentStock() const;

    /// Reads unlocks, season and stock afresh, and shows the result at once.
    void RefreshState();
    /// The same, but the tint eases over.
    void RefreshUnlockStatus();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + tooltipOffset; }

    void OnPointerEnter() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

private:
    struct Press {
        Vec2 screenPosition;
        bool isDrag = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Subscribe();
    void SetShown(bool shown);
    Color TargetColor() const;
    void ShowSelection();
    void Refuse(Clip sound) const;

    bool isUnlocked = true;
    bool isInSeason = true;
    Color targetColor;
    std::optional<Press> press;
};

}  // namespace game
