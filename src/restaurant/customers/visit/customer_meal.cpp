/*
 * Takes each accepted plate from the customer's place to the dirty pile. Receive glides the full
 * plate in, ClearAway empties it and sends it off, and AddToDirtyStack puts it on the bill when it
 * arrives. Plates under way are held in `clearing`, which tells whether the table is clear and
 * what is still to be billed. LayTable has to run first, since it gives the pile its place.
 */
#include "restaurant/customers/visit/customer_meal.h"

#include "restaurant/customers/customer.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {
namespace {

const Vec3 DEFAULT_EATING_OFFSET{0, -1.5f, -0.1f};

}  // namespace

void CustomerMeal::LayTable(Vec3 seat, GameObject* seatPlateAnchor) {
    pile = DirtyPile(WithZ(seat + customer.dirtyDishOffset, 0), customer.dirtyStackYOffset);
    anchor = seatPlateAnchor ? seatPlateAnchor : customer.plateAnchor.Get();
}

Vec3 CustomerMeal::EatingPosition() const {
    return anchor ? anchor->Position() : customer.Position() + DEFAULT_EATING_OFFSET;
}

int CustomerMeal::UncountedPrice() const {
    int price = 0;
    for (const ServingPlate* plate : clearing) price += plate ? customer.bill.GetTierPrice(plate->plateTier) : 0;
    return price;
}

void CustomerMeal::Receive(ServingPlate& plate) {
    displayedPlate = plate;
    plate.cameFromConveyorBelt = true;
    plate.SetDraggable(false);
    plate.Object().SetParent(nullptr);
    // One step above the order the next pile plate would get, so that the full plate is drawn over
    // the used ones. A higher order is kept.
    plate.SetSortingOrder(std::max(plate.SortingOrder(), pile.NextSortingOrder() + ServingPlate::PILE_SORTING_STEP));
    customer.RestartRoutine(receiving, Glide(plate.Object(), EatingPosition(), customer.plateReceiveLerpDuration));
}

void CustomerMeal::ClearAway() {
    // The plate may still be gliding in; two glides would pull it to different places.
    receiving.Stop();
    if (displayedPlate) customer.StartRoutine(MoveToPile(std::exchange(displayedPlate, nullptr)));
}

void CustomerMeal::Abandon() {
    // The plate in front may be null, hence the test in the loop.
    clearing.push_back(std::exchange(displayedPlate, nullptr));
    for (const ServingPlate* plate : std::exchange(clearing, {})) {
        if (plate) plate->Object().Destroy();
    }
}

Routine CustomerMeal::MoveToPile(Ref<ServingPlate> plate) {
    clearing.push_back(plate);
    plate->ClearFoodVisuals();
    plate->SetSortingOrder(pile.NextSortingOrder());
    co_await Glide(plate->Object(), pile.NextPosition(), customer.dirtyPlateLerpDuration);
    // Off the list before it is billed, so that UncountedPrice and the bill never hold the same
    // plate together.
    std::erase(clearing, plate);
    // Abandon may have destroyed the plate during the glide.
    if (plate) AddToDirtyStack(*plate);
}

void CustomerMeal::AddToDirtyStack(ServingPlate& plate) {
    Log::Info("[DirtyStack] Seat={0} | seatBase={1} | offset={2} | targetY={3} | stackCount={4}", customer.SeatIndex(),
              pile.Base() - customer.dirtyDishOffset, customer.dirtyDishOffset, pile.Base().y, pile.Height());
    plate.ClearPlate();
    plate.SetDirty(true);
    plate.cameFromConveyorBelt = false;
    plate.ResetDraggingState();
    plate.ownerCustomer = customer;
    customer.AddPlateToBill(plate.plateTier);

    DirtyDishStack* stack = customer.autoSendToDirtyStack ? DirtyDishStack::Instance() : nullptr;
    // The pile in front of the customer takes the plate when automatic sending is off, there is no
    // stack, or the stack refuses it.
    if (!stack || !stack->AddDish(&plate)) pile.Add(plate);
}

}  // namespace game
