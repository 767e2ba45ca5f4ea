#pragma once

#include "restaurant/stations/condiments/condiment_bowl.h"

namespace game {

class SFXHelper;

/// A small bowl for one portion of wasabi. It comes back empty from the customer.
class WasabiBowl : public CondimentBowl {
public:
    Ref<GameObject> wasabiVisual;
    SpritePtr wasabiOnPlateSprite;  ///< What the customer shows.
    float bubbleSnapRadius = 1.5f;
    Ref<SFXHelper> sfxHelper;
    Clip pickupSound = nullptr;
    Clip placeSound = nullptr;
    Clip emptySound = nullptr;
    Clip errorSound = nullptr;

    WasabiBowl() : CondimentBowl(OrderStepType::Wasabi) {}

    bool HasWasabi() const { return hasWasabi; }
    bool IsEmpty() const { return !hasWasabi; }
    void Fill();
    void UseWasabi();

    std::string GetTooltipText() const override;

private:
    void OnStart() override;
    void OnPointerDown() override;
    void OnServed(SpriteRenderer* dish) override;
    void OnRefused() override;

    bool hasWasabi = false;
};

}  // namespace game
