/*
 * Looks through the scene for the objects that the tutorial marks or leaves usable, either by name
 * or by their state, such as dirty, unsoaked or unclean. Name lists are cut at commas and each
 * name is looked up on its own; the other searches walk the components of one type and keep those
 * that pass a test. Nothing is cached, so each call gives the scene as it is then.
 */
#include "restaurant/tutorial/highlights/tutorial_targets.h"

#include "engine/scene/world.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/customers/tickets/order_ticket.h"
#include "restaurant/dishwashing/tables/table_dirt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game::tutorial_targets {
namespace {

// Goes depth first and notes an object before its children, which decides which inactive object
// counts as the first.
void CollectCalled(const Objects& siblings, std::string_view name, Objects& found) {
    for (GameObject* object : siblings) {
        if (object->Name() == name) found.push_back(object);
        CollectCalled(object->Children(), name, found);
    }
}

Objects FindCalled(std::string_view name) {
    Objects all;
    CollectCalled(World::Get().Roots(), name, all);
    if (Objects active = Filter(all, std::mem_fn(&GameObject::IsActive)); !active.empty()) return active;
    if (!all.empty()) return {all.front()};
    GameObject* atPath = GameObject::Find(name);
    return atPath ? Objects{atPath} : Objects();
}

template <class T, class Test>
void Collect(Objects& found, Test test) {
    ForEach<T>([&](T& candidate) {
        if (test(candidate)) found.push_back(&candidate.Object());
    });
}

/// Plates first, then cups.
template <class Test>
Objects DirtyDishesWhere(Test test) {
    Objects found;
    const auto qualifies = [&test](const IDishwashable& dish) { return dish.IsDirtyDish() && test(dish); };
    Collect<ServingPlate>(found, qualifies);
    Collect<TeaCup>(found, qualifies);
    return found;
}

bool LiesAtASeat(const IDishwashable& dish) {
    const auto* customers = CustomerManager::Instance();
    const GameObject& object = dish.DishObject();
    // The search begins at the parent because the dish may be a plate itself and would otherwise
    // find itself. A plate lying on another is thus left out, and a pile of three counts once.
    const bool isPiled = object.Parent() && object.Parent()->GetComponentInParent<ServingPlate>();
    return customers && !isPiled && std::ranges::any_of(customers->seatPositions, [&](const GameObject* seat) {
               return seat && PlanarDistance(seat->Position(), object.Position()) < customers->seatCleanCheckRadius;
           });
}

}  // namespace

Named FindNamed(const std::string& names) {
    Named result;
    for (const std::string& piece : Split(names, ',')) {
        const std::string_view name = Trim(piece);
        // Blank pieces are passed over, so callers may join names of which some are empty:
        // "Bell,,Cup" makes two searches.
        if (name.empty()) continue;
        const Objects objects = FindCalled(name);
        if (objects.empty()) result.missing.emplace_back(name);
        // An object reached by two names is listed once.
        for (GameObject* object : objects) AddUnique(result.found, object);
    }
    return result;
}

Objects DirtyItemsAtSeats() {
    return DirtyDishesWhere(LiesAtASeat);
}

Objects SoakableDishes() {
    return DirtyDishesWhere(std::not_fn(&IDishwashable::IsSoaked));
}

Objects Stains() {
    Objects found;
    Collect<TableDirt>(found, std::not_fn(&TableDirt::IsClean));
    return found;
}

Objects OrderTickets() {
    Objects found;
    Collect<OrderTicket>(found, [](const OrderTicket&) { return true; });
    return found;
}

}  // namespace game::tutorial_targets
