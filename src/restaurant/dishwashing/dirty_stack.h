#pragma once

#include "restaurant/dishwashing/dish_stack.h"
#include "restaurant/dishwashing/line/dish_gesture.h"

namespace game {

/// The start of the wash line. A click sends the top dish to the soaking basin; it can also be dragged there.
class DirtyStack : public DishStack, public DishGesture {
public:
    int baseSortingOrder = 20;
    Event<> OnStackFull;  ///< A dish was refused.

    void OnPointerDown() override;

protected:
    DirtyStack();

    /// False for no dish or a full stack.
    bool TryPush(IDishwashable* dish);
    /// Takes a dish off, out of the player's reach until somebody else holds it.
    virtual void Release(IDishwashable& dish);
    /// Gives the dish's sprites rising orders from `lowest`.
    static void SortFrom(IDishwashable& dish, int lowest);
    /// All three texts are English.
    std::string Tooltip(std::string_view name, std::string_view unit, std::string_view whenEmpty) const;

private:
    void OnUpdate() override { UpdateGesture(); }
    void AutoSend(IDishwashable& dish) override;
    void StartDragging(IDishwashable& dish) override;
    bool TryDropDish(IDishwashable& dish) override;
};

}  // namespace game
