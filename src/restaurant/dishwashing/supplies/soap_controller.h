#pragma once

#include "common/core/base/singletons.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/dishwashing/supplies/soap_fill_bar.h"

namespace game {

/// The soap bottle, from which every soak takes a dose. An empty bottle still gives one, for a penalty.
class SoapController : public Component,
                       public SoapBarStyle,
                       public ITooltipInteractable,
                       public StaticInstance<SoapController> {
public:
    float maxSoapCapacity = 100;  ///< A full bottle; the amounts below are in the same measure.
    float currentSoapCapacity = 100;
    float soapUsedPerDrop = 10;
    int refillPrice = 15;
    float penaltyMultiplier = 2;  ///< Times the refill price, for one dose.
    SpritePtr liquidMaskSprite;   ///< The inside of the bottle. Without it no liquid is drawn.
    Color liquidColor{0.4f, 0.75f, 0.9f, 0.8f};
    Vec3 liquidMaskOffset;
    Vec3 liquidMaskScale{1};
    float liquidBottomY = -1.2f;
    float liquidHeight = 2;
    float liquidWidth = 2;
    int liquidSortingOrder = -1;
    float drainAnimDuration = 0.3f;

    /// Whether `UseSoap` would give a dose.
    bool HasSoap() const;
    void UseSoap();
    int GetPenaltyCost() const { return RoundToInt(penaltyMultiplier * static_cast<float>(refillPrice)); }
    bool IsFull() const { return currentSoapCapacity >= maxSoapCapacity; }
    float Percent() const { return Ratio() * 100; }
    bool CanAffordRefill() const;
    /// Pays for a refill. False when the bottle is full or the money is short.
    bool TryRestock();
    void RefillSoap();

    /// Both levels are from 0 to 1.
    void StartDrainAnimation(float from, float to);
    void StartFlash() { bar.StartFlash(); }

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(-2.3f, 1, 0); }
    void OnPointerEnter() override { isHovered = true; }
    void OnPointerExit() override { isHovered = false; }

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void OnStart() override;
    void OnLateUpdate() override;

    float Ratio() const { return InverseLerp(0, std::max(maxSoapCapacity, 0.f), currentSoapCapacity); }
    bool IsDoseFree() const;
    void BuildLiquid();
    void FollowAmount();
    void ShowAmountAtOnce();
    void UpdateLiquidLevel();

    SoapFillBar bar{*this};
    Ref<SpriteRenderer> liquid;
    bool isHovered = false;
    float lastSoapCapacity = 0;
    float displayedRatio = 0;
    Tween drain;
};

}  // namespace game
