#pragma once

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/day/campaign/campaign.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "support/play_test.h"

namespace game {

inline const IngredientData* Ingredient(std::string_view name) {
    return Catalogue::Shipped().FindIngredient(name);
}

inline const SushiRecipeData* Recipe(std::string_view name) {
    return Catalogue::Shipped().FindRecipe(name);
}

/// A ledger and a progression over the shipped catalogue and campaign.
class DayTest : public PlayTest {
protected:
    /// `more` adds the rest of the scene.
    void Open(const Action& more = [] {}) {
        Compose([&] {
            ledger = Spawn<EventDataManager>("Ledger");
            progression = Spawn<ProgressionManager>("Progression");
            progression->SetCatalogue(Catalogue::Shipped());
            progression->dayConfigs = Campaign::Shipped().DayConfigs();
            more();
        });
    }

    Ref<EventDataManager> ledger;
    Ref<ProgressionManager> progression;
};

}  // namespace game
