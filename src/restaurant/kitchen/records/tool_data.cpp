/*
 * Checks what a tool still requires and passes its unlocks on to the progression manager. The two
 * unlock methods do not test the requirements themselves, and without a progression manager they
 * do nothing.
 */
#include "restaurant/kitchen/records/tool_data.h"

#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/side_dish_data.h"

namespace game {
namespace {

constexpr std::string_view UNLOCKED_WITH_TOOL = "ToolData: {0} açıldığı için {1} de unlock oldu!";

}  // namespace

std::vector<const IngredientData*> ToolData::GetMissingRequirements() const {
    const auto* progression = ProgressionManager::Instance();
    // Without progression every requirement counts as missing, so AreRequirementsMet is true only
    // for a tool that requires nothing.
    if (!progression) return requiredIngredients;
    return Filter(requiredIngredients, [&](const auto* needed) { return !progression->IsIngredientUnlocked(needed); });
}

void ToolData::UnlockRelatedIngredients() const {
    auto* progression = ProgressionManager::Instance();
    if (!progression) return;
    for (const IngredientData* ingredient : unlocksIngredients) {
        // Skipping what is already unlocked makes a repeated call harmless and limits the log to
        // new unlocks.
        if (progression->IsIngredientUnlocked(ingredient)) continue;
        progression->UnlockIngredient(ingredient);
        Log::Info(UNLOCKED_WITH_TOOL, toolName, ingredient->ingredientName);
    }
}

void ToolData::UnlockRelatedSideDishes() const {
    auto* progression = ProgressionManager::Instance();
    if (!progression) return;
    for (const SideDishData* dish : unlocksSideDishes) {
        if (progression->IsSideDishUnlocked(dish)) continue;
        progression->UnlockSideDish(dish);
        Log::Info(UNLOCKED_WITH_TOOL, toolName, dish->sideDishName);
    }
}

}  // namespace game
