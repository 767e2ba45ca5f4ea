/*
 * Composes a working kitchen and lets tests play it with the pointer, as a player would. Lay drags
 * from a station to a slot of the mat, Assemble presses the button, and the At helpers turn world
 * positions into the screen points that the pointer needs. The static helpers go through the
 * managers that the constructor sets up, so they work only after it has run.
 */
#pragma once

#include "common/core/ledger/event_data_manager.h"
#include "engine/graphics/camera.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "scenes/restaurant/kitchen/kitchen.h"
#include "support/interface_test.h"

namespace game {

/// The real kitchen on its own, all of it in view, with salmon nigiri as the only recipe learned.
class KitchenFixture : public InterfaceTest {
protected:
    KitchenFixture() {
        Compose([] {
            Spawn<Camera>("Camera", {-44, -6, -10}).orthographicSize = 10;
            Spawn<EventDataManager>();
            Spawn<SeasonManager>();
            Spawn<ProgressionManager>().SetCatalogue(Catalogue::Shipped());
            BuildKitchenManagers();
            BuildKitchen();
        });
        // Has to follow Compose, because Learn needs the progression manager spawned there.
        Learn("Salmon Nigiri");
    }

    static ServerPlate& Mat() { return *KitchenManager::Mat(); }
    static EventDataManager& Ledger() { return *EventDataManager::Instance(); }
    static const IngredientData* Ingredient(std::string_view name) { return Catalogue::Shipped().FindIngredient(name); }
    // The name must exist in the shipped catalogue, since the pointer found is used unchecked.
    static int StockOf(std::string_view name) { return Ingredient(name)->GetCurrentStock(); }
    static void SetStock(std::string_view name, int count) {
        // Resetting first makes the count exact. With 5 in stock, a call with 3 ends at 3 and not
        // at 8.
        StockManager::Instance()->ResetStock(Ingredient(name));
        StockManager::Instance()->AddStock(Ingredient(name), count);
    }
    // Adds to what is already unlocked, and unlocks the ingredients before the recipe itself.
    static const SushiRecipeData& Learn(std::string_view name) {
        const SushiRecipeData* recipe = Catalogue::Shipped().FindRecipe(name);
        for (const auto* needed : recipe->GetIngredients()) ProgressionManager::Instance()->UnlockIngredient(needed);
        ProgressionManager::Instance()->UnlockRecipe(recipe);
        return *recipe;
    }

    static Vec2 At(Vec3 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }
    static Vec2 At(const std::string& name) { return At(GameObject::Find(name)->Position()); }
    static Vec2 Slot(int slot) { return At(Mat().Grid().SlotPosition(slot)); }

    void Lay(const std::string& ingredient, int slot) {
        MoveTo(At(ingredient + " Station"));
        Press();
        MoveTo(Slot(slot));
        Release();
    }
    void LayNigiri(int column = 1) {
        // Slots are numbered row by row, so adding GRID_SIDE moves one row down. In a grid three
        // wide, column 1 puts the rice in slot 4 and the salmon above it in slot 1.
        Lay("Rice", column + GRID_SIDE);
        Lay("Salmon", column);
    }
    std::vector<AssembledSushi*> Assemble() {
        Click(At("Sushi Assembler Button"));
        RunFor(1);
        // Returns each assembled piece found in the scene, including those left from earlier
        // calls.
        return FindAll<AssembledSushi>();
    }
};

}  // namespace game
