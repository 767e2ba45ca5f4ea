#pragma once

#include "common/core/base/singletons.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "common/core/world/carry.h"

namespace game {

class SFXHelper;
class WipeSound;

/// A towel for the drying view. Every dish leaves it wetter; soaked through, it has to hang for a while.
class DryingCloth : public Component, public ITooltipInteractable {
public:
    int maxUses = 5;
    int currentUses = 5;
    float airDryDuration = 5;            ///< Seconds at rest after which a used-up cloth is dry again.
    Ref<SpriteRenderer> spriteRenderer;  ///< Its own unless set.
    SpritePtr idleSprite;                ///< The one it starts with unless set.
    SpritePtr dragSprite;
    Color dryColor{0.9f, 0.9f, 1, 1};
    Color wetColor{0.6f, 0.7f, 0.9f, 1};
    Color soakedColor{0.4f, 0.5f, 0.7f, 1};
    int draggingSortingOrder = 110;
    float dragZ = CARRY_DEPTH;
    Ref<SFXHelper> sfxHelper;
    Clip pickupSound = nullptr;
    Clip dropSound = nullptr;
    Clip wipeSound = nullptr;
    float wipeSoundCooldown = 0.25f;
    float wipeSoundFadeOutDuration = 0.3f;
    float pulseScale = 1.25f;
    float pulseDuration = 0.35f;  ///< Of one pulse, up and down.
    int pulseCount = 3;
    float pulseInterval = 0.15f;
    float pulseRepeat = 2;  ///< Seconds between bursts.

    bool CanDry() const { return currentUses > 0; }
    /// From 0 to 1.
    float WetnessPercent() const { return 1 - static_cast<float>(currentUses) / static_cast<float>(maxUses); }
    void Use();
    void Dry();
    /// Throbs to catch the player's eye, until it is picked up.
    void StartPulse();
    void StopPulse();
    void PlayWipeSound();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }
    void OnPointerDown() override;
    void OnPointerUp() override;

protected:
    /// The name is English.
    explicit DryingCloth(std::string_view name) : displayName(name) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    void Wipe();
    void UpdateVisuals();
    void Show(const SpritePtr& sprite, int order);
    Routine PulseLoop();

    std::string_view displayName;
    Vec3 initialPosition;
    int originalSortingOrder = 0;
    bool isDragging = false;
    float airDryTimer = 0;
    Ref<WipeSound> swish;
    RoutineHandle pulse;
};

/// The cloth for plates.
class DryingClothController : public DryingCloth, public StaticInstance<DryingClothController> {
public:
    DryingClothController() : DryingCloth("Drying Cloth") {}

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
};

/// The cloth for cups.
class DryingCupClothController : public DryingCloth, public StaticInstance<DryingCupClothController> {
public:
    DryingCupClothController() : DryingCloth("Cup Drying Cloth") {}

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
};

}  // namespace game
