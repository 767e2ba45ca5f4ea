#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/dishwashing/line/dish_gesture.h"
#include "restaurant/dishwashing/racks/dish_rack.h"

namespace game {

class SFXHelper;

/// The rack between the basins, where soapy dishes wait until the player clicks or drags them into the rinse basin.
class ScrubbingStation : public DishRack, public DishGesture, public StaticInstance<ScrubbingStation> {
public:
    Ref<SFXHelper> sfxHelper;
    Clip scrubCompleteSound = nullptr;

    ScrubbingStation() : DishRack({0.7f, 0.7f, 0.7f, 1}, {0.8f, 1, 0.8f, 1}) {}

    bool TryAddDish(IDishwashable* dish) override;
    /// Puts the dish into its slot at once; the basin shows the move. It will leave the rack at `incomingScale`.
    void AddDishFromSoaking(IDishwashable* dish, float incomingScale);
    /// Whether the rack takes the press.
    bool TryHandleClick(IDishwashable* dish);
    /// That dish if it is here, else the first. Null when there is none, and during a drag or a flight.
    IDishwashable* TakeDish(IDishwashable* preferredDish = nullptr);
    bool HasScrubbed() const { return CountPast(&IDishwashable::IsScrubbed) > 0; }

    std::string GetTooltipText() const override;

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void OnUpdate() override { UpdateGesture(); }

    void AutoSend(IDishwashable& dish) override;
    void StartDragging(IDishwashable& dish) override { RemoveDish(dish); }
    bool TryDropDish(IDishwashable& dish) override;
    bool AddDishBack(IDishwashable& dish) override;
};

}  // namespace game
