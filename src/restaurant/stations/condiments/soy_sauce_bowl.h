#pragma once

#include "restaurant/stations/condiments/condiment_bowl.h"
#include "restaurant/stations/shared/pour_preview.h"

namespace game {

/// What the next bowl takes over from a delivered one.
struct SoySauceBowlSettings : PourPreviewSettings {
    SpritePtr emptySprite;
    SpritePtr filledSprite;
    SpritePtr soySauceVisualSprite;  ///< What the customer shows; `filledSprite` when there is none.
    float snapDistance = 2;          ///< The reach of an order bubble.
    Clip fillSound = nullptr;
    Clip pickupSound = nullptr;
    Clip placeSound = nullptr;
    Clip errorSound = nullptr;

    SoySauceBowlSettings()
        : PourPreviewSettings{.pourPreviewOffset = {0, 0.6f, 0},
                              .pourPreviewScale = 1.2f,
                              .pourPreviewColor = {0.25f, 0.1f, 0.02f, 1},
                              .pourPreviewAlphaTransparent = 0.35f,
                              .pourPreviewAlphaOpaque = 0.9f} {}
};

/// A bowl that is filled from the bottle. Once it is delivered, a new, empty one stands in its place.
class SoySauceBowl : public CondimentBowl, public SoySauceBowlSettings {
public:
    bool startFilled = false;
    Ref<AudioSource> audioSource;

    SoySauceBowl() : CondimentBowl(OrderStepType::SoySauce) {}

    bool IsFilled() const { return isFilled; }
    void Fill();
    void Empty();
    int SortingOrder() const;

    Vec3 GetPourPreviewWorldPosition() const { return pourPreview.PourPoint(Object(), *this); }
    void ShowPourPreview(bool opaque);
    void HidePourPreview() { pourPreview.Hide(); }

    std::string GetTooltipText() const override;

private:
    void OnStart() override;
    void OnPointerDown() override;
    void OnServed(SpriteRenderer* dish) override;
    void OnRefused() override;

    void SpawnNewEmptyBowl() const;

    bool isFilled = false;
    PourPreview pourPreview;
};

}  // namespace game
