#pragma once

#include <optional>
#include <span>

#include "restaurant/kitchen/records/sushi_recipe_data.h"

/// Which recipe a mat holds. In every search the earlier recipe of the list wins.
namespace game {

using RecipeList = std::span<const SushiRecipeData* const>;

/// Several whole copies of one recipe that together cover everything on the mat.
struct MultiMatchResult {
    const SushiRecipeData* recipe = nullptr;
    int count = 0;
    std::vector<Placement> matchedSlotGroups;
};

const SushiRecipeData* FindMatchingRecipe(RecipeList recipes, const IngredientGrid& mat);
std::optional<MultiMatchResult> FindMultiMatch(RecipeList recipes, const IngredientGrid& mat);

/// Greedy: keeps each placement that shares no cell with one kept before it.
std::vector<Placement> FindNonOverlappingMatches(const std::vector<Placement>& placements);

/// Side A takes the rolled forms, side B the hand-formed ones.
enum class PlateSide { A, B };

/// Narrows a search by ingredients to some forms. A detected form outranks the side.
struct FormFilter {
    std::optional<PlateSide> side{};
    std::optional<RollType> detectedRollType{};

    bool Admits(const SushiRecipeData& recipe) const;
};

/// The same ingredients as the recipe, however they lie.
bool DoesMatchRecipe(std::span<const IngredientData* const> plateIngredients, const SushiRecipeData& recipe);

}  // namespace game
