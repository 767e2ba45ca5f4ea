#pragma once

#include "restaurant/kitchen/belt/belt_line.h"

namespace game {

class ConveyorBelt;
class ServingPlate;
class TeaCup;

/// The ways off the belt: to a customer, to a dirty stack, or washed and home again. Whatever finds no taker, a dish
/// that a full stack has no room for included, goes round once more.
class BeltHandOffs {
public:
    explicit BeltHandOffs(ConveyorBelt& belt) : belt(belt) {}

    /// `step` is the stretch that the dish has just ridden, so that a long frame cannot carry it past its exit.
    void Check(ServingPlate& plate, const BeltLine& step);
    void Check(TeaCup& cup, const BeltLine& step);

private:
    bool PassesTransferPoint(const BeltLine& step) const;
    bool ReachesEnd(const BeltLine& step) const;
    bool TryDeliverToNearbyCustomer(ServingPlate& plate);
    template <class Dish>
    bool TrySendHome(Dish& dish, const BeltLine& step, const GameObject* zone, float radius);
    template <class Dish>
    void CheckExits(Dish& dish, const BeltLine& step);
    template <class Dish>
    Routine FlyHome(Ref<Dish> dish, Vec3 home);
    template <class Dish>
    Routine FlyToDirtyStack(Ref<Dish> dish);

    ConveyorBelt& belt;
};

}  // namespace game
