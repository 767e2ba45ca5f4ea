/*
 * Turns pointer input into dishes joining or leaving the belt. Drags are recorded each frame
 * before drops are checked, so a plate let go in this frame still has its entry. Lifting a dirty
 * dish takes it off the belt's lists, and from then on it follows the pointer until it is let go,
 * when it goes to its stack or boards again.
 */
#include "restaurant/kitchen/belt/belt_pointer.h"

#include "common/core/extensions/ui_helper.h"
#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "engine/input/input.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/belt/dish_destinations.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr float RECENT_DRAG = 0.5f;

bool IsInWashingArea() {
    const auto* areas = SushiAreaController::Instance();
    return areas && areas->CurrentArea() == SushiAreaType::Dish;
}

}  // namespace

void BeltPointer::TrackDraggedPlates() {
    if (!belt.allowDropAnywhere) return;
    // The time is renewed on every frame of a drag, so the age counts from the last one: a plate
    // last dragged at 10.0 is forgotten from 10.5 on.
    std::erase_if(draggedPlatesTime, [](const auto& entry) { return Time::Now() - entry.second >= RECENT_DRAG; });
    ForEach<ServingPlate>([this](ServingPlate& plate) {
        if (plate.IsDragging()) draggedPlatesTime[plate] = Time::Now();
    });
}

void BeltPointer::Forget(ServingPlate& plate) {
    draggedPlatesTime.erase(plate);
}

void BeltPointer::CheckForDrop() {
    if (!Input::Released()) return;
    for (ServingPlate* plate : FindAll<ServingPlate>()) {
        const bool isLoose = plate->IsDraggable() && !plate->IsDragging() && !Contains(belt.Plates(), plate);
        if (isLoose && (plate->HasProducts() || plate->IsDirtyDish())) ConsiderDrop(*plate);
    }
}

void BeltPointer::ConsiderDrop(ServingPlate& plate) {
    if (belt.line.DistanceTo(plate.Position()) > belt.beltDropDistance) {
        belt.TryAddAtDropZone(plate);
    } else if (draggedPlatesTime.erase(plate) > 0) {
        belt.AddPlateToBelt(plate, true);
    }
}

void BeltPointer::UpdatePickup() {
    const bool isAllowed = belt.allowDirtyDishPickup && IsInWashingArea();
    const bool isHandFree = !dirtyDishDragging && !dirtyCupDragging;
    if (isAllowed && isHandFree && Input::Pressed() && !UIHelper::IsPointerOverUI()) {
        // Plates come first: a cup is tried only when no dirty plate is in reach, even if the cup
        // is nearer.
        dirtyDishDragging = TryPickup(belt.Plates());
        if (dirtyDishDragging) {
            dirtyDishDragging->SetSortingOrder(dirtyDishDragging->dragSortingOrder);
        } else {
            dirtyCupDragging = TryPickup(belt.Cups());
        }
    }
    // Runs even when pickup is not allowed, so that leaving the washing area in mid-carry makes
    // the player let go.
    Carry(dirtyDishDragging, isAllowed);
    Carry(dirtyCupDragging, isAllowed);
}

template <class Dish>
Dish* BeltPointer::TryPickup(const std::vector<Ref<Dish>>& riders) {
    const auto distance = [](const Dish& dish) { return PlanarDistance(dish.Position(), PointerAt()); };
    Dish* nearest = FindNearestBy<Dish>(distance, [&](Dish& dish) {
        // A dish that is still settling cannot be lifted, since its glide would go on moving it
        // against the pointer.
        return dish.IsDirtyDish() && Contains(riders, &dish) && !Contains(belt.settling, &dish.Object()) &&
               distance(dish) < belt.dirtyDishPickupRadius;
    });
    if (!nearest) return nullptr;
    takenFromX = nearest->Position().x;
    belt.Unboard(*nearest);
    return nearest;
}

template <class Dish>
void BeltPointer::Carry(Ref<Dish>& dish, bool isAllowed) {
    if (!dish) return;
    if (isAllowed) FollowPointer(dish->Object());
    if (isAllowed && Input::Held()) return;

    // Empties the hand before the dish is placed, so the next press can pick up another.
    Dish& released = *std::exchange(dish, nullptr);
    const auto* stack = DirtyStackFor(released);
    if (stack && IsInReach(released.Position(), stack->Position(), belt.dirtyDishDropRadius) && TryStack(released)) {
        belt.PlaySound(belt.deliverySound);
    } else {
        // Back to the x where it was lifted, not to where it was let go.
        belt.Board(released, takenFromX);
    }
}

}  // namespace game
