/*
 * Keeps dirty plates locked while they lie in the pile. AddDish sets the plate's flags once the
 * push has succeeded, and Release turns them round when the plate leaves. The debug methods go
 * through the same AddDish and TakeDish, so their plates follow the same rules.
 */
#include "restaurant/dishwashing/dirty_dish_stack.h"

#include "restaurant/dishwashing/line/dish_handling.h"
#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {
namespace {

constexpr int ORDERS_PER_PLATE = 5;

}  // namespace

bool DirtyDishStack::AddDish(ServingPlate* plate) {
    // A plate that is refused keeps its flags as they were.
    if (!TryPush(plate)) return false;
    plate->isStackLocked = true;
    plate->cameFromConveyorBelt = false;
    OnDishAdded.Raise(plate);
    return true;
}

bool DirtyDishStack::AddDishBack(IDishwashable& dish) {
    return AddDish(static_cast<ServingPlate*>(&dish));
}

ServingPlate* DirtyDishStack::TakeDish() {
    auto* plate = static_cast<ServingPlate*>(Top());
    if (plate) Release(*plate);
    return plate;
}

// An override, so that a plate released by TakeDish also loses its stack lock and counts as coming
// from the belt again.
void DirtyDishStack::Release(IDishwashable& dish) {
    DirtyStack::Release(dish);
    auto& plate = static_cast<ServingPlate&>(dish);
    plate.ResetDraggingState();
    plate.isStackLocked = false;
    plate.cameFromConveyorBelt = true;
    LockDish(plate);
}

void DirtyDishStack::Arrange(IDishwashable& dish, int index) const {
    DirtyStack::Arrange(dish, index);
    // Later plates are drawn over earlier ones, five orders apart: index 2 starts at
    // baseSortingOrder + 10.
    SortFrom(dish, baseSortingOrder + ORDERS_PER_PLATE * index);
}

void DirtyDishStack::DebugSpawnDishes(int count) {
    if (!debugDishTemplate) return Log::Warning("DirtyDishStack: the debug plate template is not assigned.");
    // Stops early at a full stack, so no clone is made that AddDish would refuse.
    for (int i = 0; i < count && !IsFull(); ++i) {
        GameObject& clone = Instantiate(debugDishTemplate, Position());
        auto* plate = clone.GetComponent<ServingPlate>();
        if (!plate) {
            Log::Warning("DirtyDishStack: the debug plate template carries no ServingPlate.");
            // The clone would otherwise stay in the scene. Further clones of the same template
            // would lack the component too, so the whole loop ends.
            return clone.Destroy();
        }
        // Converted before it is added, so listeners of OnDishAdded already see a dirty plate.
        plate->ConvertToDirtyDish();
        AddDish(plate);
    }
    Log::Info("DirtyDishStack: {0} bulasik spawn edildi. Toplam: {1}", count, DishCount());
}

// Each plate is released from the stack before it is destroyed, and the null that TakeDish returns
// for an empty stack ends the loop.
void DirtyDishStack::DebugClearAll() {
    while (ServingPlate* plate = TakeDish()) plate->Object().Destroy();
    Log::Info("DirtyDishStack: Tum bulasiklar temizlendi.");
}

}  // namespace game
