/*
 * Sets cups out in a grid. A new cup and one put back after a drag share the path through AddCup,
 * so both raise OnCupAdded, and TakeCup makes the last cup draggable again.
 */
#include "restaurant/dishwashing/dirty_cup_stack.h"

#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr int ORDERS_PER_CUP = 3;
constexpr float DEPTH_PER_CUP = -0.01f;

}  // namespace

DirtyCupStack::DirtyCupStack() {
    stackOffset = {0.55f, 0.02f, 0};
    dishScale = 0.7f;
}

bool DirtyCupStack::AddCup(TeaCup* cup) {
    if (!TryPush(cup)) return false;
    OnCupAdded.Raise(cup);
    return true;
}

bool DirtyCupStack::AddDishBack(IDishwashable& dish) {
    return AddCup(static_cast<TeaCup*>(&dish));
}

TeaCup* DirtyCupStack::TakeCup() {
    auto* cup = static_cast<TeaCup*>(Top());
    if (!cup) return nullptr;
    Release(*cup);
    cup->ResetSortingOrders();
    cup->SetDraggable(true);
    return cup;
}

void DirtyCupStack::Arrange(IDishwashable& dish, int index) const {
    // With three cups per row, index 4 gives column 1 and row 1. By default that is 0.55 across,
    // 0.02 + 0.6 = 0.62 up and -0.04 in depth. cupsPerRow must not be 0.
    const auto column = static_cast<float>(index % cupsPerRow);
    const auto row = static_cast<float>(index / cupsPerRow);
    const Vec2 place = Vec2(stackOffset) * column + Vec2(0, rowOffset * row);
    dish.DishObject().SetPosition(Base() + Vec3(place, DEPTH_PER_CUP * static_cast<float>(index)));
    // The order falls as the index rises, so the front row is drawn over the rows behind it.
    SortFrom(dish, baseSortingOrder + ORDERS_PER_CUP * (maxDishes - index));
}

}  // namespace game
