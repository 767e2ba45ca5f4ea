/*
 * Finds the recipe for a mat, either as one exact layout or as several copies that use up every
 * filled cell. FindMultiMatch gathers all placements of a recipe, thins them to disjoint ones and
 * then checks that nothing is left over. FormFilter and DoesMatchRecipe are separate tests, by
 * form and by ingredients without layout.
 */
#include "restaurant/kitchen/records/recipe_search.h"

#include <algorithm>
#include <bitset>

#include "restaurant/kitchen/records/ingredient_data.h"

namespace game {
namespace {

constexpr int MIN_CELLS_FOR_COPIES = 4;

}  // namespace

const SushiRecipeData* FindMatchingRecipe(RecipeList recipes, const IngredientGrid& mat) {
    const auto found = std::ranges::find_if(recipes, [&](const auto* recipe) { return recipe->DoesMatch(mat); });
    return found == recipes.end() ? nullptr : *found;
}

std::optional<MultiMatchResult> FindMultiMatch(RecipeList recipes, const IngredientGrid& mat) {
    const int filled = static_cast<int>(FilledCells(mat).size());
    if (filled < MIN_CELLS_FOR_COPIES) return std::nullopt;

    for (const SushiRecipeData* recipe : recipes) {
        std::vector<Placement> copies = FindNonOverlappingMatches(recipe->FindAllMatches(mat));
        const int count = static_cast<int>(copies.size());
        // The product check rejects leftovers: two copies of a three-ingredient recipe pass with 6
        // filled cells but not with 7.
        if (count >= 2 && count * recipe->IngredientCount() == filled) {
            return MultiMatchResult{recipe, count, std::move(copies)};
        }
    }
    return std::nullopt;
}

// The order of the input decides the outcome: from {0, 1} and {1, 2} only the first is kept,
// because cell 1 is then taken.
std::vector<Placement> FindNonOverlappingMatches(const std::vector<Placement>& placements) {
    std::vector<Placement> kept;
    std::bitset<GRID_CELLS> taken;
    for (const Placement& placement : placements) {
        if (std::ranges::any_of(placement, [&](int cell) { return taken.test(cell); })) continue;
        for (int cell : placement) taken.set(cell);
        kept.push_back(placement);
    }
    return kept;
}

bool FormFilter::Admits(const SushiRecipeData& recipe) const {
    if (detectedRollType) return recipe.rollType == *detectedRollType;
    if (side) return *side == PlateSide::A ? recipe.IsRollType() : recipe.IsHandFormedType();
    return true;
}

// Duplicates count, and plateIngredients must hold no null, because each pointer is dereferenced
// for its ID.
bool DoesMatchRecipe(std::span<const IngredientData* const> plateIngredients, const SushiRecipeData& recipe) {
    return std::ranges::is_permutation(plateIngredients, recipe.GetIngredients(), {}, &IngredientData::ingredientID,
                                       &IngredientData::ingredientID);
}

}  // namespace game
