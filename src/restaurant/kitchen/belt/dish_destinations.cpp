/*
 * Resolves where a plate or cup goes, dirty or clean, by asking the scene's stacks, spawners and
 * stock manager afresh on each call. Overloads choose the path by argument type, so some
 * parameters serve that choice alone. A missing singleton leads to false, an empty position or no
 * effect instead of an error.
 */
#include "restaurant/kitchen/belt/dish_destinations.h"

#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"

namespace game {

DirtyDishStack* DirtyStackFor(const ServingPlate& /*plate*/) {
    return DirtyDishStack::Instance();
}

DirtyCupStack* DirtyStackFor(const TeaCup& /*cup*/) {
    return DirtyCupStack::Instance();
}

bool TryStack(ServingPlate& plate) {
    DirtyDishStack* stack = DirtyStackFor(plate);
    // Fullness is tested again before each plate. If the stack has room for two and the plate
    // carries three, two are handed over, then the result is false and the last one stays on its
    // carrier.
    while (stack && !stack->IsFull()) {
        ServingPlate* piled = plate.TakeFromPile();
        // The carrying plate goes last, once its pile is empty, and its own AddDish result becomes
        // the answer.
        if (!piled) return stack->AddDish(&plate);
        stack->AddDish(piled);
    }
    return false;
}

bool TryStack(TeaCup& cup) {
    DirtyCupStack* stack = DirtyStackFor(cup);
    if (!cup.IsDirtyDish()) cup.ConvertToDirtyCup();
    return stack && !stack->IsFull() && stack->AddCup(&cup);
}

std::optional<Vec3> HomeOf(const ServingPlate& plate) {
    const auto* spawner = ServingPlateSpawner::GetSpawnerByTier(plate.plateTier);
    if (!spawner) return std::nullopt;
    return spawner->GetStackPosition(spawner->PlateCount());
}

std::optional<Vec3> HomeOf(const TeaCup& /*cup*/) {
    const auto* spawner = TeaCupSpawner::Instance();
    if (!spawner || !spawner->spawnPoint) return std::nullopt;
    return spawner->spawnPoint->Position();
}

void Restock(const ServingPlate& plate) {
    // The two steps do not depend on each other: without a stock manager the stack is still
    // rebuilt.
    if (auto* stock = StockManager::Instance()) stock->AddPlateStock(plate.plateTier, 1);
    // A full tier announces no change, yet its stack lacks the plates that the bin sent off without spending stock.
    if (auto* spawner = ServingPlateSpawner::GetSpawnerByTier(plate.plateTier)) spawner->RebuildStack();
}

void Restock(const TeaCup& /*cup*/) {
    if (auto* stock = StockManager::Instance()) stock->AddCupStock(1);
}

}  // namespace game
