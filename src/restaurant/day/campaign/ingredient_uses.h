#pragma once

#include <vector>

namespace game {

struct IngredientData;
struct SideDishData;
struct SushiRecipeData;

/// Whether one of the recipes has the ingredient in a cell.
bool IsRecipeIngredient(const std::vector<const SushiRecipeData*>& recipes, const IngredientData& ingredient);

/// Whether one of the side dishes is made from the ingredient as it is, fried or grilled.
bool IsSideDishSourceMatch(const std::vector<const SideDishData*>& sideDishes, const IngredientData& ingredient);

}  // namespace game
