#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/dishwashing/basins/basin.h"
#include "restaurant/dishwashing/line/dish_gesture.h"

namespace game {

class LoopingSound;

/// The second basin. Hot water takes the foam off its dishes, which then move to the drying rack. Those that find no
/// room there wait for the player to click or drag them over.
class RinseStation : public Basin, public DishGesture, public StaticInstance<RinseStation> {
public:
    float rinseDuration = 2;
    bool requiresHotWater = true;
    Color emptyColor{0.6f, 0.6f, 0.8f, 1};
    Color hasPlateColor{0.5f, 0.8f, 1, 1};
    Color rinsingColor{0.3f, 0.6f, 1, 1};
    Clip rinseSound = nullptr;
    Clip rinseLoopSound = nullptr;
    Clip completeSound = nullptr;

    bool TryAddDish(IDishwashable* dish) override;
    /// Whether the basin takes the press.
    bool TryHandleClick(IDishwashable* dish);
    /// Does nothing unless there is something to rinse and hot water for all of it.
    void TryStartRinsing();
    bool IsRinsing() const { return IsRunning(); }
    /// The first one, or null.
    IDishwashable* GetRinsedDish() const;

    std::string GetTooltipText() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsAheadOf(const IDishwashable& dish) const override { return !dish.IsRinsed(); }
    bool IsDueFor(const IDishwashable& dish) const override;
    DishRack* NextRack() const override;
    Color Tint() const override;
    void TryStart() override { TryStartRinsing(); }
    void CompleteBatch(bool isReward) override;

    void AutoSend(IDishwashable& dish) override;
    void StartDragging(IDishwashable& dish) override { Lift(dish); }
    bool TryDropDish(IDishwashable& dish) override;
    bool AddDishBack(IDishwashable& dish) override;

    int UnrinsedCount() const { return DishCount() - CountPast(&IDishwashable::IsRinsed); }
    bool TryDrawHotWater(int portions) const;
    void AutoTransferToDryingStation();
    /// The dish's move, which is empty when it has to stay.
    Tween SendToDrying(IDishwashable& dish, float duration);

    Ref<LoopingSound> rinseLoop;
};

}  // namespace game
