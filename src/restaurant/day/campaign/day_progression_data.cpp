/*
 * Answers what a day's plan offers or introduces, and picks the plan for a day from a list that
 * may be unsorted or hold null entries.
 */
#include "restaurant/day/campaign/day_progression_data.h"

#include "common/core/prelude.h"
#include "restaurant/day/campaign/ingredient_uses.h"
#include "restaurant/kitchen/records/tool_data.h"

namespace game {

bool DayProgressionData::OffersDrink(const TeaHerbData* drink) const {
    return drinkChance > 0 && (availableDrinks.empty() || Contains(availableDrinks, drink));
}

bool DayProgressionData::Introduces(const IngredientData& ingredient) const {
    const auto requiresIt = [&](const ToolData* tool) { return Contains(tool->requiredIngredients, &ingredient); };
    return IsRecipeIngredient(unlockRecipes, ingredient) || IsSideDishSourceMatch(unlockSideDishes, ingredient) ||
           std::ranges::any_of(unlockTools, requiresIt);
}

const DayProgressionData* GoverningConfig(const std::vector<const DayProgressionData*>& configs, int day) {
    const DayProgressionData* latest = nullptr;
    const DayProgressionData* first = nullptr;
    for (const DayProgressionData* config : configs) {
        if (!config) continue;
        if (config->dayNumber == day) return config;
        // With plans for days 1, 3 and 7, day 5 gets 3. The floor of 0 keeps a plan numbered 0 or
        // less from becoming the latest; it can still be returned as the first in list order.
        if (config->dayNumber < day && config->dayNumber > (latest ? latest->dayNumber : 0)) latest = config;
        if (!first) first = config;
    }
    return latest ? latest : first;
}

}  // namespace game
