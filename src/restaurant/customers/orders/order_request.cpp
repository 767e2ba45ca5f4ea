/*
 * Builds sushi requests and judges recipes and plates against them. The Create functions fill only
 * the fields that their kind of request uses, and DoesRecipeMatch picks its test by that kind.
 * CountMistakes joins the recipe and plate tests into one number, and CanBeServedFrom searches a
 * menu for a pairing that scores zero. The rest puts a request into words for the log.
 */
#include "restaurant/customers/orders/order_request.h"

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

std::string ListExclusions(const OrderRequest& request) {
    std::vector<std::string> names;
    for (const SushiRecipeData* recipe : request.excludedRecipes) {
        if (recipe) names.push_back(recipe->recipeName);
    }
    for (const IngredientData* ingredient : request.excludedIngredients) {
        if (ingredient) names.push_back(ingredient->ingredientName);
    }
    for (const PlateTier tier : request.excludedTiers) names.push_back(Format("{0} tier", tier));
    return names.empty() ? "yok" : Join(names, ", ");
}

// Goes by which field is set, not by the request's type. Whatever has none of the three is
// described by its exclusions.
std::string DescribeWish(const OrderRequest& request) {
    if (request.specificRecipe) return request.specificRecipe->recipeName;
    if (request.requiredIngredient) return request.requiredIngredient->ingredientName;
    if (request.preferredTier) return std::string(EnumName(*request.preferredTier));
    return "hariç: " + ListExclusions(request);
}

}  // namespace

OrderRequest OrderRequest::CreateSpecific(const SushiRecipeData* recipe, const TeaHerbData* drink) {
    return {.requestType = OrderRequestType::SpecificRecipe, .specificRecipe = recipe, .requestedDrink = drink};
}

OrderRequest OrderRequest::CreateByIngredient(const IngredientData* ingredient, const TeaHerbData* drink) {
    return {.requestType = OrderRequestType::ByIngredient, .requiredIngredient = ingredient, .requestedDrink = drink};
}

OrderRequest OrderRequest::CreateByTier(PlateTier tier, const TeaHerbData* drink) {
    return {.requestType = OrderRequestType::ByTier, .preferredTier = tier, .requestedDrink = drink};
}

OrderRequest OrderRequest::CreateNegative(std::vector<const SushiRecipeData*> recipes,
                                          std::vector<const IngredientData*> ingredients,
                                          std::vector<PlateTier> tiers) {
    return {.requestType = OrderRequestType::NegativePreference,
            .excludedRecipes = std::move(recipes),
            .excludedIngredients = std::move(ingredients),
            .excludedTiers = std::move(tiers)};
}

bool OrderRequest::RecipeContainsIngredient(const SushiRecipeData* recipe, const IngredientData* ingredient) {
    if (!recipe || !ingredient) return false;
    return std::ranges::any_of(recipe->GetAllSlots(), [ingredient](const IngredientData* slot) {
        // Slots may be null, so each is tested before its id is read.
        return slot && slot->ingredientID == ingredient->ingredientID;
    });
}

bool OrderRequest::DoesRecipeMatch(const SushiRecipeData* recipe) const {
    if (!recipe) return false;
    switch (requestType) {
        // Compared by address: another record with the same contents doesn't match.
        case OrderRequestType::SpecificRecipe: return recipe == specificRecipe;
        case OrderRequestType::ByIngredient: return RecipeContainsIngredient(recipe, requiredIngredient);
        case OrderRequestType::NegativePreference: return !IsRecipeExcluded(recipe);
        // Tests the recipe's own tier, not that of the plate it lies on. An unset preferredTier
        // equals no tier, so nothing matches.
        case OrderRequestType::ByTier: return recipe->plateTier == preferredTier;
    }
    return false;
}

bool OrderRequest::IsRecipeExcluded(const SushiRecipeData* recipe) const {
    // A null recipe counts as excluded, so that it can't slip through as acceptable.
    if (!recipe || Contains(excludedRecipes, recipe)) return true;
    return std::ranges::any_of(excludedIngredients, std::bind_front(RecipeContainsIngredient, recipe));
}

bool OrderRequest::DoesTierMatch(PlateTier plateTier) const {
    // Only exclusions count here. A request for Gold passes with a Purple plate, since the wished
    // tier is compared in DoesRecipeMatch and IsExactTierMatch.
    return requestType != OrderRequestType::NegativePreference || !Contains(excludedTiers, plateTier);
}

int OrderRequest::CountMistakes(const SushiRecipeData& recipe, PlateTier plateTier) const {
    // Each failed test adds 1. An excluded recipe on an excluded plate that it may be placed on
    // makes 2.
    return !DoesRecipeMatch(&recipe) + !recipe.CanBePlacedOnTier(plateTier) + !DoesTierMatch(plateTier);
}

bool OrderRequest::CanBeServedFrom(const std::vector<const SushiRecipeData*>& recipes) const {
    // Tries every recipe on every tier until one pair has no mistakes. The entries must not be
    // null, and an empty list gives false.
    for (const SushiRecipeData* recipe : recipes) {
        for (const PlateTier tier : ALL_PLATE_TIERS) {
            if (CountMistakes(*recipe, tier) == 0) return true;
        }
    }
    return false;
}

std::string GetRequestDescription(const OrderRequest* request) {
    return request ? Format("Request: {0} ({1})", request->requestType, DescribeWish(*request)) : "Request: null";
}

}  // namespace game
