#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/dishwashing/dirty_stack.h"

namespace game {

class ServingPlate;

/// Where dirty plates wait for the wash, one on top of the other.
class DirtyDishStack : public DirtyStack, public SceneInstance<DirtyDishStack> {
public:
    Template debugDishTemplate;
    Event<ServingPlate*> OnDishAdded;

    /// False for no plate or a full stack.
    bool AddDish(ServingPlate* plate);
    /// The top plate, or null.
    ServingPlate* TakeDish();

    /// None of these touches the stock.
    void DebugSpawnDishes(int count);
    void DebugSpawn1() { DebugSpawnDishes(1); }
    void DebugSpawn3() { DebugSpawnDishes(3); }
    void DebugSpawn5() { DebugSpawnDishes(5); }
    void DebugClearAll();

    std::string GetTooltipText() const override { return Tooltip("Dirty Dish Stack", "dishes", "No dishes"); }

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void Arrange(IDishwashable& dish, int index) const override;
    void Release(IDishwashable& dish) override;
    bool AddDishBack(IDishwashable& dish) override;
};

}  // namespace game
