/*
 * Answers where a recipe lies on a mat and which of its ingredients hold it back. Matching turns
 * the recipe's slots into a pattern and leaves the comparison to the pattern functions, while the
 * availability queries filter the recipe's filled cells.
 */
#include "restaurant/kitchen/records/sushi_recipe_data.h"

#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"

namespace game {

bool SushiRecipeData::DoesMatch(const IngredientGrid& plateSlots) const {
    return PatternsMatch(Pattern(), ExtractPattern(plateSlots));
}

std::vector<Placement> SushiRecipeData::FindAllMatches(const IngredientGrid& plateSlots) const {
    const PatternData pattern = Pattern();
    // An empty pattern has width and height 0 and would otherwise match at every corner without
    // covering a cell.
    if (pattern.items.empty()) return {};

    std::vector<Placement> placements;
    // The bounds keep the whole pattern on the grid: one 2 wide and 1 high is tried at columns 0
    // and 1 of all three rows.
    for (int row = 0; row + pattern.height <= GRID_SIDE; ++row) {
        for (int column = 0; column + pattern.width <= GRID_SIDE; ++column) {
            if (auto cells = TryMatchAtPosition(plateSlots, pattern, column, row)) placements.push_back(*cells);
        }
    }
    return placements;
}

std::vector<const IngredientData*> SushiRecipeData::GetLockedIngredients() const {
    const auto* progression = ProgressionManager::Instance();
    // Without progression nothing is reported as locked, so IsUnlocked returns true.
    if (!progression) return {};
    return Filter(GetIngredients(), [&](const auto* needed) { return !progression->IsIngredientUnlocked(needed); });
}

bool SushiRecipeData::IsAvailableInSeason(Season season) const {
    return std::ranges::all_of(slots, [&](const auto* cell) { return !cell || cell->IsAvailableInSeason(season); });
}

std::vector<const IngredientData*> SushiRecipeData::GetUnavailableIngredients() const {
    return Filter(GetIngredients(), [](const auto* needed) { return !needed->IsAvailableInCurrentSeason(); });
}

std::vector<Season> SushiRecipeData::GetAvailableSeasons() const {
    return Filter(EnumValues<Season>(), [this](Season season) { return IsAvailableInSeason(season); });
}

}  // namespace game
