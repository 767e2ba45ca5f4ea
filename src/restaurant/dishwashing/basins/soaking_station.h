#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/dishwashing/basins/basin.h"

namespace game {

/// The first basin. For cold water and a dose of soap it leaves its dishes soaked and scrubbed in the scrubbing rack.
class SoakingStation : public Basin, public StaticInstance<SoakingStation> {
public:
    SpritePtr waterSprite;
    Color waterColor{0.5f, 0.8f, 1, 0.7f};
    Vec3 waterOffset{0, 0, -0.01f};
    SpritePtr soapBubblesSprite;
    Color soapColor{1, 1, 1, 0.8f};
    Color waterOnlyColor{0.6f, 0.8f, 1, 1};
    Color readyColor{0.4f, 1, 0.6f, 1};
    Color soakingColor{0.3f, 0.7f, 1, 1};
    Clip soapAddSound = nullptr;
    Clip soakStartSound = nullptr;
    Clip soakCompleteSound = nullptr;
    float autoStartDelay = 1.5f;  ///< Seconds before a start that failed is tried again.

    bool TryAddDish(IDishwashable* dish) override;
    bool IsSoaking() const { return IsRunning(); }
    /// Puts in a dose that does not come from the bottle. False when there is one already.
    bool TryAddSoap();
    bool NeedsSoapCheck() const { return !hasSoap; }
    static float CalculateMaxSoakDuration();

    std::string GetTooltipText() const override;

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void UpdateVisuals() override;
    void PlaceDish(IDishwashable& dish) override;

    bool IsAheadOf(const IDishwashable& dish) const override { return !dish.IsSoaked(); }
    bool IsDueFor(const IDishwashable& dish) const override { return dish.IsDirtyDish() && !dish.IsSoaked(); }
    DishRack* NextRack() const override;
    Color Tint() const override;
    void TryStart() override;
    void CompleteBatch(bool isReward) override;

    bool HasSupplies() const;
    void PassOn(IDishwashable& dish);

    bool hasSoap = false;  ///< A dose lies in the water.
    float autoStartTimer = 0;
    Ref<SpriteRenderer> soapVisual;
};

}  // namespace game
