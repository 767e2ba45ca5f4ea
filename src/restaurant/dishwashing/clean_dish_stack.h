#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/dishwashing/dish_stack.h"

namespace game {

class ServingPlate;

/// A pile of clean plates that the player drags onto the belt as a whole. It is an alternative to the drying rack's own
/// sending, and no shipped scene has one.
class CleanDishStack : public DishStack, public SceneInstance<CleanDishStack> {
public:
    float beltDropDistance = 2.5f;
    Clip dropOnBeltSound = nullptr;
    Event<int> OnDishesAddedToBelt;

    /// False for no plate or a full stack.
    bool AddDish(ServingPlate* plate);

    std::string GetTooltipText() const override;
    void OnPointerDown() override;

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void OnUpdate() override;

    void AddDishInternal(ServingPlate& plate);
    void EndDragging();
    bool TryDropOnBelt();

    std::vector<Ref<ServingPlate>> draggingDishes;  ///< From the bottom up.
};

}  // namespace game
