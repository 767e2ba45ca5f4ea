#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/dishwashing/racks/dish_rack.h"

namespace game {

/// The last station. A click on a wet dish opens the drying view on it, and a dried dish goes onto the belt, which
/// carries it back into stock.
class DryingStation : public DishRack, public StaticInstance<DryingStation> {
public:
    Ref<GameObject> beltDropPoint;  ///< The belt's start unless set.
    float stackTimeWindow = 0.3f;   ///< Dishes sent within this many seconds of each other land on one spot.
    float beltLerpDuration = 0.4f;
    Color focusedColor{0.9f, 0.5f, 0.9f, 1};
    float clickBounceScale = 1.2f;
    float clickBounceDuration = 0.12f;
    Clip completeSound = nullptr;
    Clip sendToBeltSound = nullptr;

    DryingStation() : DishRack({0.8f, 0.7f, 0.8f, 1}, {1, 0.8f, 1, 1}) {}

    bool TryAddDish(IDishwashable* dish) override { return TryAddDish(dish, false); }
    /// With `skipLerp` the dish is in its slot at once, and the caller may show the move.
    bool TryAddDish(IDishwashable* dish, bool skipLerp);
    /// Whether the rack takes the press.
    bool TryHandleClick(IDishwashable* dish);
    /// Dries a wet dish without a cloth, taking it into the rack first if need be.
    bool RewardDryDish(IDishwashable* dish, bool skipLerp);

    int DryDishCount() const { return CountPast(&IDishwashable::IsDried); }
    int WetDishCount() const { return DishCount() - DryDishCount(); }
    /// The dish in the drying view, from the click to the end of the view's closing move.
    IDishwashable* FocusedDish() const { return focusedDish; }
    bool HasFocusedDish() const { return focusedDish != nullptr; }
    /// Where a dried dish joins the belt. None with neither a drop point nor a belt.
    std::optional<Vec3> BeltDropPosition() const;

    /// The two ends of the drying view. With `skipLerp` the dish joins the belt where it is.
    void OnDryingComplete(bool skipLerp);
    void OnMinigameCancelled();

    std::string GetTooltipText() const override;

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void UpdateVisuals() override;

    std::string Status() const;
    Routine ClickBounce(Ref<GameObject> dish);
    void FocusDish(IDishwashable& dish);
    void FinishDrying(IDishwashable& dish, bool skipLerp);
    /// Without a belt the dish stays in its slot.
    void SendDryPlateToBelt(IDishwashable& dish, bool skipLerp);
    Vec3 JoinBeltGroup(GameObject& dish);

    Ref<IDishwashable> focusedDish;
    Ref<GameObject> lastStackLeader;
    float lastBeltSendTime = -1;
};

}  // namespace game
