/*
 * Picks an area by what is most pressing there, then either walks to it or does one piece of its
 * work. Nothing is remembered between calls: each looks at guests, seats, stock and dishes afresh,
 * so the choice follows whatever changed meanwhile. The tests that choose the counter mirror the
 * work done there, extras and tidying before the bell.
 */
#include "players/restaurant/shift.h"

#include "players/restaurant/extras.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/kitchen_plan.h"
#include "players/restaurant/seats.h"
#include "players/restaurant/washing.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/customers/bell/bell_click_handler.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"

namespace playtest {
namespace {

using namespace game;

/// With fewer clean plates of a tier, or cups, it is time to wash up.
constexpr int FEWEST_CLEAN = 2;

const CustomerManager& Counter() {
    return *CustomerManager::Instance();
}

// A drink counts only while there is an active cup, so a guest who wants just tea does not draw
// the player to a counter without one.
bool CanServeExtra(const Customer* guest) {
    using enum OrderStepType;
    return guest->WantsDirectExtra(SoySauce) || guest->WantsDirectExtra(Wasabi) ||
           (guest->WantsDirectExtra(Drink) && TeaCupSpawner::Instance()->ActiveCup());
}

// Low stock alone is not enough. With one cup left and nothing to wash this is false, as holding
// back the bell would bring no clean cup.
bool IsShortOfDishes() {
    const StockManager& stock = *StockManager::Instance();
    const auto isShort = [&stock](PlateTier tier) { return stock.GetPlateStock(tier) < FEWEST_CLEAN; };
    return (stock.CupStock() < FEWEST_CLEAN || std::ranges::any_of(ALL_PLATE_TIERS, isShort)) &&
           CountDishesToWash() > 0;
}

// With mostGuests at 1 it rings for an empty counter and not again until that guest has gone.
// Tutorial mode sets the same limit whatever mostGuests says.
bool ShouldRing(int mostGuests) {
    const int guests = Counter().ActiveCustomerCount();
    const bool isHeldByTutorial = CustomerManager::IsTutorialCustomerMode() && guests > 0;
    return DayManager::Instance()->IsBellEnabled() && Counter().HasEmptySeat() && guests < mostGuests &&
           !isHeldByTutorial && !IsShortOfDishes();
}

bool HasExtraToServe() {
    return std::ranges::any_of(Counter().WaitingCustomers(), CanServeExtra);
}

bool ServeExtra(Driver& driver) {
    // One tea at a time, or the only cup would be filled for one guest and emptied for the next.
    bool isCupTaken = false;
    for (Customer* guest : Counter().WaitingCustomers()) {
        // The exchange yields the old flag: the first guest who wants a drink gets false and is
        // served, later ones get true and are skipped. Guests who want no drink leave the flag
        // alone.
        if (guest->WantsDirectExtra(OrderStepType::Drink) && std::exchange(isCupTaken, true)) continue;
        if (WorkOnExtra(driver, *guest)) return true;
    }
    return false;
}

void DoCounterWork(Driver& driver, int mostGuests) {
    if (ServeExtra(driver) || CollectMoney(driver) || SendDirtyDishAway(driver) || WipeStain(driver)) return;
    if (!ShouldRing(mostGuests)) return;
    driver.Click(*FindFirst<BellClickHandler>());
    driver.Wait(Counter().bellCooldown / 2);
}

/// Walking takes time, so the work at hand is finished first.
SushiAreaType ChooseArea(int mostGuests) {
    using enum SushiAreaType;
    const SushiAreaType here = CurrentSushiArea();
    const bool hasCounterWork = HasExtraToServe() || HasSeatToTidy() || ShouldRing(mostGuests);
    // Where the player stands breaks the tie. With money on a seat and a dish to cook, a player at
    // the counter stays, while one at the sink goes to the kitchen.
    if (here == Order && hasCounterWork) return Order;
    if (HasKitchenWork()) return Kitchen;
    if (HasExtraToServe()) return Order;
    if (here == Dish && CountDishesToWash() > 0) return Dish;
    if (hasCounterWork) return Order;

    // With a guest in and enough clean dishes, a few dirty ones are no reason to walk to the sink.
    const bool isWashingDue = Counter().ActiveCustomerCount() == 0 || IsShortOfDishes();
    return isWashingDue && CountDishesToWash() > 0 ? Dish : here;
}

}  // namespace

void DoShiftChore(Driver& driver, int mostGuests) {
    if (DryOpenDish(driver)) return;

    const SushiAreaType area = ChooseArea(mostGuests);
    // The walk is a chore of its own. The next call chooses again, so work that has turned up on
    // the way can still change the plan.
    if (area != CurrentSushiArea()) {
        GoTo(driver, area);
    } else if (area == SushiAreaType::Kitchen) {
        DoKitchenWork(driver);
    } else if (area == SushiAreaType::Order) {
        DoCounterWork(driver, mostGuests);
    } else {
        DoWashingChore(driver);
    }
}

}  // namespace playtest
