#pragma once

#include <optional>
#include <string>
#include <vector>

#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

struct IngredientData;
struct SushiRecipeData;
struct TeaHerbData;

enum class OrderRequestType { SpecificRecipe, ByIngredient, NegativePreference, ByTier };

/// One wish for a sushi: this recipe, any with this ingredient, any of this tier, or anything but these.
struct OrderRequest {
    OrderRequestType requestType = OrderRequestType::SpecificRecipe;
    const SushiRecipeData* specificRecipe = nullptr;
    const IngredientData* requiredIngredient = nullptr;
    std::vector<const SushiRecipeData*> excludedRecipes;
    std::vector<const IngredientData*> excludedIngredients;
    std::vector<PlateTier> excludedTiers;
    std::optional<PlateTier> preferredTier;
    const TeaHerbData* requestedDrink = nullptr;  ///< Only a visit's first request gets its drink served.

    static OrderRequest CreateSpecific(const SushiRecipeData* recipe, const TeaHerbData* drink = nullptr);
    static OrderRequest CreateByIngredient(const IngredientData* ingredient, const TeaHerbData* drink = nullptr);
    static OrderRequest CreateByTier(PlateTier tier, const TeaHerbData* drink = nullptr);
    static OrderRequest CreateNegative(std::vector<const SushiRecipeData*> recipes,
                                       std::vector<const IngredientData*> ingredients, std::vector<PlateTier> tiers);

    /// Ingredients are compared by id.
    static bool RecipeContainsIngredient(const SushiRecipeData* recipe, const IngredientData* ingredient);
    bool DoesRecipeMatch(const SushiRecipeData* recipe) const;
    bool IsRecipeExcluded(const SushiRecipeData* recipe) const;
    bool DoesTierMatch(PlateTier plateTier) const;
    bool IsExactTierMatch(PlateTier plateTier) const { return !preferredTier || plateTier == *preferredTier; }

    /// One each for a wrong recipe, a plate too dear for the recipe, and an excluded plate.
    int CountMistakes(const SushiRecipeData& recipe, PlateTier plateTier) const;
    /// Whether one of the recipes, on some plate, would be taken.
    bool CanBeServedFrom(const std::vector<const SushiRecipeData*>& recipes) const;
};

/// For the log.
std::string GetRequestDescription(const OrderRequest* request);

}  // namespace game
