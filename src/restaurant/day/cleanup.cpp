/*
 * Decides what work still stands between closing time and the end of the day, by scanning the
 * plates, the cups, the belt and the tables afresh on each call, with no stored state.
 * IsCleanupPending stops at the first finding and logs it, DetectCleanupType ranks the kinds of
 * work, and IsAnyDishUnwashed looks at plates and cups alone.
 */
#include "restaurant/day/cleanup.h"

#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

template <class Dish>
bool NeedsWashing(const Dish& dish) {
    return dish.IsDirtyDish() && !dish.IsDried();
}

template <class Dish>
int CountUnwashed() {
    int count = 0;
    ForEach<Dish>([&count](const Dish& dish) { count += NeedsWashing(dish); });
    return count;
}

bool BeltCarriesFood() {
    // A missing belt counts as an empty one, so it does not hold up the end of the day.
    const auto* belt = ConveyorBelt::Instance();
    return belt && belt->HasPlatesWithProducts();
}

bool BeltCarriesDirtyCups() {
    const auto* belt = ConveyorBelt::Instance();
    return belt && belt->HasDirtyCups();
}

bool HasDirtyDishes() {
    // All four values are gathered before the test, so the log line shows each of them even when
    // the first already decides.
    const bool beltPlates = BeltCarriesFood();
    const bool beltCups = BeltCarriesDirtyCups();
    const int dirtyPlates = CountUnwashed<ServingPlate>();
    const int dirtyCups = CountUnwashed<TeaCup>();
    Log::Info("[DaySummary] HasDirtyDishes: beltPlates={0} | beltCups={1} | dirtyPlates={2} | dirtyCups={3}",
              beltPlates, beltCups, dirtyPlates, dirtyCups);
    return beltPlates || beltCups || dirtyPlates > 0 || dirtyCups > 0;
}

}  // namespace

bool IsAnyDishUnwashed() {
    return CountUnwashed<ServingPlate>() > 0 || CountUnwashed<TeaCup>() > 0;
}

bool IsCleanupPending() {
    // The order of the chain settles which finding is logged. A later scan runs only when the
    // earlier ones found nothing, and false is returned only after all five.
    if (BeltCarriesFood()) {
        Log::Info("[DayManager] Cleanup: Belt'te urunlu tabak var");
    } else if (TableDirtZone::HasAnyDirt()) {
        Log::Info("[DayManager] Cleanup: Masada kir var");
    } else if (const auto* plate = FindFirstWhere<ServingPlate>(NeedsWashing<ServingPlate>)) {
        Log::Info("[DayManager] Cleanup: Kirli tabak: {0} Soaked={1} Scrubbed={2} Rinsed={3} Dried={4}", plate->Name(),
                  plate->IsSoaked(), plate->IsScrubbed(), plate->IsRinsed(), plate->IsDried());
    } else if (BeltCarriesDirtyCups()) {
        Log::Info("[DayManager] Cleanup: Belt'te kirli bardak var");
    } else if (const auto* cup = FindFirstWhere<TeaCup>(NeedsWashing<TeaCup>)) {
        Log::Info("[DayManager] Cleanup: Kirli bardak: {0} isDirty={1} Soaked={2} Scrubbed={3} Rinsed={4} Dried={5}",
                  cup->Name(), cup->IsDirtyDish(), cup->IsSoaked(), cup->IsScrubbed(), cup->IsRinsed(), cup->IsDried());
    } else {
        return false;
    }
    return true;
}

CleanupType DetectCleanupType(bool waitingCustomers) {
    // Waiting customers win at once, which also skips the scans and the log below.
    if (waitingCustomers) return CleanupType::Customers;
    const bool hasDirtyDishes = HasDirtyDishes();
    const bool hasAnyDirt = TableDirtZone::HasAnyDirt();
    Log::Info("[DaySummary] DetectCleanup: waitingCustomers={0} | hasDirtyDishes={1} | hasAnyDirt={2}",
              waitingCustomers, hasDirtyDishes, hasAnyDirt);
    if (hasDirtyDishes) return CleanupType::Dishes;
    return hasAnyDirt ? CleanupType::Dirt : CleanupType::None;
}

}  // namespace game
