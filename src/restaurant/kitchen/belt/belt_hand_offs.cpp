/*
 * Decides after each stride of the belt whether the dish that just moved leaves it. The tests run
 * in a fixed order: a washed dish flies home, food is offered to the waiting customers, food left
 * at closing time turns dirty, and last come the exits to the dirty stacks or the jump back to the
 * start. A dish is taken off the belt's lists before its flight begins, so the belt and the flight
 * never both move it. The flights hold a Ref and test it after the glide, since the dish may be
 * destroyed on the way.
 */
#include "restaurant/kitchen/belt/belt_hand_offs.h"

#include "common/core/world/reach.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/belt/dish_destinations.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

/// A dish has reached the end this far before it, and goes round again from this far past the start.
constexpr float END_MARGIN = 0.5f;
constexpr float HOME_FLIGHT_DURATION = 0.4f;
constexpr int FLIGHT_SORTING_ORDER = 40;

bool IsDayOver() {
    // Without a day manager the day never counts as over, so food keeps circling.
    const auto* day = DayManager::Instance();
    return day && day->IsClosingTime();
}

}  // namespace

void BeltHandOffs::Check(ServingPlate& plate, const BeltLine& step) {
    if (TrySendHome(plate, step, belt.cleanReturnZone, belt.cleanReturnRadius)) {
        return plate.SetSortingOrder(FLIGHT_SORTING_ORDER);
    }
    const bool isFood = plate.HasProducts() && !plate.IsDirtyDish();
    if (isFood && TryDeliverToNearbyCustomer(plate)) return;

    const bool isLeftOver = isFood && IsDayOver();
    if (isLeftOver && (PassesTransferPoint(step) || ReachesEnd(step))) {
        // CheckExits asks afresh whether the plate is dirty, so a plate converted here can fly off
        // within the same step.
        plate.ConvertToDirtyDish();
        belt.reservations.ReleaseReservation(plate);
    }
    CheckExits(plate, step);
}

void BeltHandOffs::Check(TeaCup& cup, const BeltLine& step) {
    if (TrySendHome(cup, step, belt.cupReturnZone, belt.cupReturnRadius)) return;
    // Unlike food on a plate, a cup does not wait for closing time: the first time it reaches the
    // end unserved, it is converted.
    if (ReachesEnd(step) && !cup.isCleanReturn && !cup.IsDirtyDish()) cup.ConvertToDirtyCup();
    CheckExits(cup, step);
}

bool BeltHandOffs::PassesTransferPoint(const BeltLine& step) const {
    return belt.earlyTransferPoint && step.DistanceTo(belt.earlyTransferPoint->Position()) < belt.earlyTransferRadius;
}

bool BeltHandOffs::ReachesEnd(const BeltLine& step) const {
    // With the default offsets the line is 10 long, so a step that ends at progress 9.5 or more
    // has reached the end.
    return belt.line.Progress(step.end) >= belt.line.Length() - END_MARGIN;
}

bool BeltHandOffs::TryDeliverToNearbyCustomer(ServingPlate& plate) {
    const auto* counter = CustomerManager::Instance();
    if (!counter) return false;
    for (Customer* customer : counter->WaitingCustomers()) {
        if (!IsInReach(customer->Position(), plate.Position(), belt.deliveryRadius)) continue;
        // The first customer in list order who is in reach and accepts gets the plate, not the
        // nearest one.
        if (!customer->TryDeliverPlate(plate)) continue;
        belt.RemovePlateFromBelt(plate, customer);
        belt.OnPlateDelivered.Raise(&plate);
        belt.PlaySound(belt.deliverySound);
        return true;
    }
    return false;
}

template <class Dish>
bool BeltHandOffs::TrySendHome(Dish& dish, const BeltLine& step, const GameObject* zone, float radius) {
    // Without a zone a washed dish is never sent home and keeps going round.
    if (!dish.isCleanReturn || !zone || step.DistanceTo(zone->Position()) > radius) return false;
    belt.Unboard(dish);
    belt.StartRoutine(FlyHome<Dish>(dish, HomeOf(dish).value_or(zone->Position())));
    return true;
}

template <class Dish>
void BeltHandOffs::CheckExits(Dish& dish, const BeltLine& step) {
    const auto* stack = DirtyStackFor(dish);
    // A missing stack still counts as wanting the dish, which FlyToDirtyStack then destroys. Only
    // a full stack keeps it riding.
    const bool isWanted = dish.IsDirtyDish() && !dish.isCleanReturn && !(stack && stack->IsFull());
    if (isWanted && (PassesTransferPoint(step) || ReachesEnd(step))) {
        belt.Unboard(dish);
        belt.StartRoutine(FlyToDirtyStack<Dish>(dish));
    } else if (ReachesEnd(step)) {
        dish.SetPosition(belt.line.start + belt.line.Direction() * END_MARGIN);
    }
}

template <class Dish>
Routine BeltHandOffs::FlyHome(Ref<Dish> dish, Vec3 home) {
    co_await Glide(dish->Object(), home, HOME_FLIGHT_DURATION);
    if (!dish) co_return;
    // Restock reads the dish, so it has to come before Destroy.
    Restock(*dish);
    belt.PlaySound(belt.deliverySound);
    dish->Object().Destroy();
}

template <class Dish>
Routine BeltHandOffs::FlyToDirtyStack(Ref<Dish> dish) {
    const auto* stack = DirtyStackFor(*dish);
    if (!stack) co_return dish->Object().Destroy();

    // Noted before the glide changes the position. The stack had room at take-off but may fill up
    // during the flight, and then the dish boards again at this x.
    const float exit = dish->Position().x;
    co_await Glide(dish->Object(), stack->Position(), belt.earlyTransferDuration);
    if (!dish) co_return;
    if (!TryStack(*dish)) co_return belt.Board(*dish, exit);
    belt.PlaySound(belt.deliverySound);
}

}  // namespace game
