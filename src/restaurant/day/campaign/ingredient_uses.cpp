/*
 * Tests whether a list of recipes or side dishes uses an ingredient, comparing records by address;
 * an empty list gives false.
 */
#include "restaurant/day/campaign/ingredient_uses.h"

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/catalogue.h"

namespace game {

bool IsRecipeIngredient(const std::vector<const SushiRecipeData*>& recipes, const IngredientData& ingredient) {
    return std::ranges::any_of(recipes, [&](const SushiRecipeData* recipe) {
        return std::ranges::find(recipe->slots, &ingredient) != recipe->slots.end();
    });
}

bool IsSideDishSourceMatch(const std::vector<const SideDishData*>& sideDishes, const IngredientData& ingredient) {
    return std::ranges::any_of(sideDishes, [&](const SideDishData* sideDish) {
        const IngredientData* source = sideDish->sourceIngredient;
        // A dish of fried shrimp matches both the fried shrimp and the raw one that turns into it,
        // provided the raw one's canBeFried is set.
        return source && (source == &ingredient || (ingredient.canBeFried && source == ingredient.friedVersion) ||
                          (ingredient.canBeGrilled && source == ingredient.grilledVersion));
    });
}

}  // namespace game
