#pragma once

#include "common/core/base/singletons.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

class BinPopup;
class HeartBurst;
class PieTimer;
class ServingPlate;
class SFXHelper;

/// Rini, the kitchen's bin and pet, who eats what the player throws away and offers hints in return.
/// Whether a thing was dropped on him is for that thing to decide.
class TrashBin : public Component, public ITooltipInteractable, public StaticInstance<TrashBin> {
public:
    std::string displayName = "Rini";
    std::string description = "He likes to eat everything,\nbut he has a special interest\nin sushi ingredients.";
    Ref<SpriteRenderer> spriteRenderer;
    SpritePtr closedSprite;
    SpritePtr openSprite;
    Ref<HeartBurst> hearts;
    Ref<BinPopup> popup;
    Ref<SFXHelper> sfxHelper;
    Clip trashSound = nullptr;
    Clip eatSound = nullptr;

    float eatingDuration = 1.5f;
    float plateToBeltLerpDuration = 0.5f;
    float pieTimerSize = 0.6f;
    Vec3 pieTimerOffset{0, 1.5f, 0};
    Color pieTimerBgColor = colors::WHITE;
    Color pieTimerFillColor{0.2f, 0.2f, 0.2f, 1};

    bool enableRiniTips = true;
    float tipDelay = 1.5f;  ///< After the player enters the kitchen.

    bool IsOpen() const { return isOpen; }
    bool IsEating() const { return isEating; }

    void OnItemTrashed();
    void OnNoriTrashed() { OnItemTrashed(); }
    /// Food on the right plate is tipped off and the plate goes back to its stack. Food on the wrong plate is eaten
    /// from it, which takes a while and leaves the plate dirty.
    void OnServingPlateTrashed(ServingPlate* plate);

    void PlayTrashSound() const;
    void PlayEatSound() const;
    void SpawnHearts() const;
    void SpawnHeartsAt(Vec3 center) const;

    /// Shows which plate the food in hand belongs on.
    void ShowPlateHint(PlateTier tier);
    void HidePlateHint();
    /// A duration of 0 or less is the pop-up's usual one.
    void ShowRiniTip(const std::string& message, float duration = 0);
    void HideRiniTip();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override;

    void SetState(bool open);
    Routine EatPlateRoutine(Ref<ServingPlate> plate);
    Routine Chew();
    Routine LerpPlateToConveyor(Ref<ServingPlate> plate);
    void CheckDayTips();

    bool isOpen = false;
    bool isEating = false;   ///< Until the plate is back on the belt.
    bool isChewing = false;  ///< The lid stays open meanwhile, whatever passes by.
    bool gaveMultiSushiTip = false;
    Ref<PieTimer> eatingPieTimer;
};

}  // namespace game
