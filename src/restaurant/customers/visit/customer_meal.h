#pragma once

#include "restaurant/customers/visit/dirty_pile.h"

namespace game {

class Customer;

/// The road of each plate that a customer accepts: in front of it, then onto the pile and onto the bill.
class CustomerMeal {
public:
    explicit CustomerMeal(Customer& customer) : customer(customer) {}

    void LayTable(Vec3 seat, GameObject* seatPlateAnchor);
    const DirtyPile& Pile() const { return pile; }
    /// The price of the emptied plates that are still on their way to the pile, and so not yet on the bill.
    int UncountedPrice() const;

    void Receive(ServingPlate& plate);
    /// Starts the plate in front, if any, on its way to the pile.
    void ClearAway();
    bool IsClearedAway() const { return clearing.empty(); }
    /// Destroys the plates that have not reached the pile. Nobody could pick them up, and they would block the seat.
    void Abandon();

private:
    Vec3 EatingPosition() const;
    Routine MoveToPile(Ref<ServingPlate> plate);
    void AddToDirtyStack(ServingPlate& plate);

    Customer& customer;
    DirtyPile pile;
    Ref<GameObject> anchor;
    Ref<ServingPlate> displayedPlate;
    RoutineHandle receiving;
    std::vector<Ref<ServingPlate>> clearing;
};

}  // namespace game
