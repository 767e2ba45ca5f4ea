/*
 * Decides what the kitchen does next, and does it. UnservedCustomers sets the plates on the belt
 * against those waiting, ChooseDish finds a dish and plate for a customer, and NextDish takes the
 * first that can be had. A filled plate left standing goes before any new dish. Nothing is kept
 * between calls, so HasKitchenWork and DoKitchenWork run the same search and agree as long as the
 * game has not moved on.
 */
#include "players/restaurant/kitchen_plan.h"

#include "players/restaurant/cooking.h"
#include "players/restaurant/getting_around.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/customers/visit/sushi_verdict.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/rice/rice_cooker.h"
#include "restaurant/stations/rice/rice_sack.h"
#include "scenes/restaurant/floor_plan.h"

namespace playtest {
namespace {

using namespace game;

/// With less cooked rice than this, the cooker is started before the next dish.
constexpr int RICE_RESERVE = 6;
/// For each cell of a recipe: a person has to read the ticket and find the tubs.
constexpr float RECALL_TIME = 0.8f;

/// A sushi or a side dish, and the plate for it.
struct Dish {
    // Exactly one of the two pointers is set. DoKitchenWork tests the side dish and otherwise
    // relies on the recipe.
    const SushiRecipeData* recipe = nullptr;
    const SideDishData* sideDish = nullptr;
    PlateTier tier = PlateTier::Green;
};

StockManager& Stock() {
    return *StockManager::Instance();
}

const RiceCooker& Cooker() {
    return *FindFirst<RiceCooker>();
}

bool CanCookRice() {
    return Cooker().CanAddRice() && FindFirst<RiceSack>()->HasRice();
}

bool HasPlate(PlateTier tier) {
    return ServingPlateSpawner::GetSpawnerByTier(tier)->TopPlate() != nullptr;
}

bool IsAtHand(const IngredientData* ingredient) {
    // Grilled and fried pieces are made to order, so what counts is the stock of the raw form.
    if (const IngredientData* raw = RawFormOf(*ingredient)) {
        return ProgressionManager::Instance()->IsIngredientUnlocked(raw) && Stock().HasStock(raw);
    }
    // Rice counts even before it is cooked, so a dish can be chosen with none ready. DoKitchenWork
    // therefore compares the real amount once more.
    if (ingredient == Cooker().riceIngredient && (Cooker().IsCooking() || CanCookRice())) return true;
    return Stock().CanUseStock(ingredient);
}

bool CanMake(const SushiRecipeData* recipe) {
    return ProgressionManager::Instance()->IsRecipeAvailable(recipe) &&
           std::ranges::all_of(recipe->GetIngredients(), IsAtHand);
}

/// Of all that would be taken: the plate that was asked for, then the dearest, then the least work.
std::optional<Dish> ChooseSushi(const OrderRequest& request) {
    std::vector<Dish> choices;
    for (const SushiRecipeData* recipe : ProgressionManager::Instance()->UnlockedRecipes()) {
        for (const PlateTier tier : ALL_PLATE_TIERS) {
            if (request.CountMistakes(*recipe, tier) == 0 && HasPlate(tier) && CanMake(recipe))
                choices.push_back({.recipe = recipe, .tier = tier});
        }
    }
    if (choices.empty()) return std::nullopt;
    // Compared from left to right, so an exact plate beats a dearer one. On equal plates a recipe
    // of 3 ingredients beats one of 5, as -3 is greater than -5.
    return std::ranges::max(choices, {}, [&request](const Dish& dish) {
        return std::tuple(request.IsExactTierMatch(dish.tier), dish.tier, -dish.recipe->IngredientCount());
    });
}

std::optional<Dish> ChooseDish(const CustomerOrder& order) {
    if (order.IsInSushiPhase()) return ChooseSushi(*order.CurrentRequest());
    const SideDishData* sideDish = order.CurrentStep()->sideDishData;
    // A step without a side dish, such as one for a drink, gives the kitchen nothing to do.
    if (!sideDish || !Stock().CanUseStock(RawFormOf(*sideDish->sourceIngredient))) return std::nullopt;
    std::optional<Dish> dearest;
    for (const PlateTier tier : ALL_PLATE_TIERS) {
        // Later tiers overwrite earlier ones, so the result is the dearest only because the list
        // runs from cheap to dear.
        if (sideDish->CanBePlacedOnTier(tier) && HasPlate(tier)) dearest = {.sideDish = sideDish, .tier = tier};
    }
    return dearest;
}

bool WouldTake(const Customer& customer, const ServingPlate& plate) {
    const CustomerOrder& order = customer.Order();
    if (order.IsInSushiPhase()) return plate.Sushi() && JudgeSushi(order, plate);
    return order.CurrentStep()->sideDishData && plate.HasSideDish(order.CurrentStep()->sideDishData);
}

/// Those for whom nothing rides the belt, the least patient first.
std::vector<const Customer*> UnservedCustomers() {
    std::vector<Customer*> waiting = CustomerManager::Instance()->WaitingCustomers();
    // Plates are shared out in seat order, so of two customers who would take the same plate, the
    // one with the lower seat index is counted as served.
    std::ranges::sort(waiting, {}, &Customer::SeatIndex);
    std::vector<Ref<ServingPlate>> riding = ConveyorBelt::Instance()->Plates();
    std::vector<const Customer*> unserved;
    for (const Customer* customer : waiting) {
        const auto theirs = std::ranges::find_if(
            riding, [customer](const ServingPlate* plate) { return plate && WouldTake(*customer, *plate); });
        if (theirs == riding.end()) {
            unserved.push_back(customer);
        } else {
            // A plate serves one customer only. If seats 1 and 2 want the same sushi and one such
            // plate rides the belt, seat 2 stays unserved.
            riding.erase(theirs);
        }
    }
    // Stable, so customers with equal time left stay in seat order.
    std::ranges::stable_sort(unserved, {}, &Customer::RemainingTime);
    return unserved;
}

std::optional<Dish> NextDish() {
    for (const Customer* customer : UnservedCustomers()) {
        // A customer whose dish cannot be made now is passed over, so that they do not hold up the
        // others.
        if (const std::optional<Dish> dish = ChooseDish(customer->Order())) return dish;
    }
    return std::nullopt;
}

ServingPlate* FindPlateLeftStanding() {
    return FindFirstWhere<ServingPlate>([](const ServingPlate& plate) {
        // Left of the middle view, where the kitchen lies. It must hold food and still be free to
        // drag.
        return plate.HasProducts() && plate.IsDraggable() && plate.Position().x < -floor_plan::VIEW_HALF_WIDTH;
    });
}

void SendOrThrowAway(Driver& driver, ServingPlate& plate) {
    const auto wantsIt = [&plate](const Customer* customer) { return WouldTake(*customer, plate); };
    // Only unserved customers are asked, so a plate is also thrown away if its one taker already
    // has another on the way.
    if (std::ranges::none_of(UnservedCustomers(), wantsIt)) {
        ThrowAway(driver, plate);
        return driver.Wait(1);
    }
    PanTo(driver, plate);
    PutOnBelt(driver, plate.Object());
}

}  // namespace

bool HasKitchenWork() {
    return FindPlateLeftStanding() || NextDish();
}

void DoKitchenWork(Driver& driver) {
    // This is also how a fresh dish gets out: the cooking below leaves it on its plate, and a
    // later call finds it here and sends it.
    if (ServingPlate* plate = FindPlateLeftStanding()) return SendOrThrowAway(driver, *plate);
    const std::optional<Dish> dish = NextDish();
    if (!dish) return;

    const IngredientData* rice = Cooker().riceIngredient;
    if (dish->sideDish) {
        FryOnPlate(driver, *dish->sideDish, dish->tier);
    } else if (Stock().GetStock(rice) < RICE_RESERVE && CanCookRice()) {
        // Only starts the cooker. The dish waits for a later call, which may cook it while the
        // rice is still on.
        PutRiceOn(driver);
    } else if (Stock().GetStock(rice) >= std::ranges::count(dish->recipe->slots, rice)) {
        // Five ingredients make a pause of 4 seconds.
        driver.Wait(RECALL_TIME * static_cast<float>(dish->recipe->IngredientCount()));
        MakeOnPlate(driver, *dish->recipe, dish->tier);
    }
}

}  // namespace playtest
