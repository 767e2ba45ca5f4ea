/*
 * Draws a customer's sushi request, the modifiers that steer the rest of the visit, and the extras
 * served before the sushi. The request comes first, since GenerateExtras takes the drink from it
 * and doesn't roll again. With a day set, its odds decide drinks and extras; without one, the
 * customer type's do. The draws read `recipes` without checking for an empty list, and nothing in
 * the generator itself changes.
 */
#include "restaurant/customers/orders/order_generator.h"

#include "restaurant/customers/customer_data.h"
#include "restaurant/day/campaign/day_progression_data.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

constexpr int FEWEST_PREMIUM_ORDERS = 3;
constexpr int MOST_PREMIUM_ORDERS = 4;
constexpr float PREMIUM_TIP_MULTIPLIER = 2;

// One roll is held against running sums. With the default shares, a roll below 0.4 names a recipe,
// below 0.6 an ingredient, below 0.8 a tier, and the last 0.2 excludes things.
OrderRequestType RollRequestType(const OrderChances& chances) {
    const float roll = Random::Value();
    float share = chances.specificRecipeChance;
    if (roll < share) return OrderRequestType::SpecificRecipe;
    // `share` grows inside the condition even when the branch isn't taken, so the next line has
    // only the tier's share to add.
    if (roll < (share += chances.byIngredientChance)) return OrderRequestType::ByIngredient;
    if (roll < share + chances.byTierChance) return OrderRequestType::ByTier;
    return OrderRequestType::NegativePreference;
}

// Null entries fail. Without a progression manager, every other recipe passes.
bool CanBeMadeToday(const SushiRecipeData* recipe) {
    const auto* progression = ProgressionManager::Instance();
    return recipe &&
           (!progression || (progression->IsRecipeUnlocked(recipe) && progression->IsRecipeAvailable(recipe)));
}

}  // namespace

OrderRequest OrderGenerator::GenerateOrderRequest(const CustomerData& type) const {
    const OrderRequestType kind = RollRequestType(chances);
    OrderRequest request;
    // The tier is that of a random recipe, so it is asked for as often as the menu offers it:
    // three Gold recipes among ten give Gold three times in ten.
    if (kind == OrderRequestType::ByTier) request = OrderRequest::CreateByTier(Random::Pick(recipes)->plateTier);
    const TeaHerbData* drink = RollDrink(type);
    if (kind == OrderRequestType::SpecificRecipe) request = AskForRecipe(type);
    if (kind == OrderRequestType::ByIngredient) request = AskForIngredient();
    if (kind == OrderRequestType::NegativePreference) request = AskForAnythingBut();
    // Set last, because each assignment above replaces the whole request and would wipe the drink.
    request.requestedDrink = drink;
    return request;
}

OrderRequest OrderGenerator::GenerateContinueRequest(const CustomerData& type, bool isPremium) const {
    OrderRequest request = GenerateOrderRequest(type);
    // For a premium customer only the drink of the drawn request survives.
    if (!isPremium) return request;
    return OrderRequest::CreateByTier(Random::Chance(0.5f) ? PlateTier::Purple : PlateTier::Gold,
                                      request.requestedDrink);
}

const TeaHerbData* OrderGenerator::RollDrink(const CustomerData& type) const {
    if (drinks.empty()) return nullptr;
    const bool isThirsty = day ? Random::Chance(day->drinkChance) : type.maxDrinkCount > 0 && type.ShouldOrderDrink();
    return isThirsty ? Random::Pick(drinks) : nullptr;
}

OrderRequest OrderGenerator::AskForRecipe(const CustomerData& type) const {
    const std::vector<const SushiRecipeData*> favourites = Filter(type.preferredRecipes, CanBeMadeToday);
    // A type with no favourites, or none that can be made today, picks from the whole menu.
    return OrderRequest::CreateSpecific(Random::Pick(favourites.empty() ? recipes : favourites));
}

OrderRequest OrderGenerator::AskForIngredient() const {
    const SushiRecipeData* recipe = Random::Pick(recipes);
    const std::vector<const IngredientData*> ingredients = recipe->GetIngredients();
    // A recipe without ingredients is asked for by name, as there is nothing to pick from.
    if (ingredients.empty()) return OrderRequest::CreateSpecific(recipe);
    return OrderRequest::CreateByIngredient(Random::Pick(ingredients));
}

OrderRequest OrderGenerator::AskForAnythingBut() const {
    OrderRequest request = OrderRequest::CreateNegative({}, {}, {});
    // The upper bound is exclusive, hence the + 1. A draw that repeats an earlier exclusion adds
    // nothing, so three draws may leave fewer than three.
    for (int draws = Random::Range(1, chances.maxNegativeFilters + 1); draws > 0; --draws) AddExclusion(request);
    // Together the exclusions can rule out the whole menu. A plain recipe request then takes their
    // place.
    return request.CanBeServedFrom(recipes) ? request : OrderRequest::CreateSpecific(Random::Pick(recipes));
}

void OrderGenerator::AddExclusion(OrderRequest& request) const {
    // The three chances are weights and needn't add up to 1, because the roll is scaled to their
    // sum. With 2, 1 and 1, half the rolls exclude a recipe.
    const float foodWeight = chances.negExcludeRecipeChance + chances.negExcludeIngredientChance;
    const float roll = Random::Value() * (foodWeight + chances.negExcludeTierChance);
    if (roll < chances.negExcludeRecipeChance) {
        AddUnique(request.excludedRecipes, Random::Pick(recipes));
    } else if (roll < foodWeight) {
        for (const IngredientData* ingredient : Random::Pick(recipes)->GetIngredients()) {
            if (AddUnique(request.excludedIngredients, ingredient)) break;
        }
    } else {
        AddUnique(request.excludedTiers, Random::Pick(ALL_PLATE_TIERS));
    }
}

OrderModifiers OrderGenerator::GenerateOrderModifiers() const {
    // A negative value means that the day sets none, while 0 is a real chance and is kept.
    const float premiumChance = day && day->premiumChance >= 0 ? day->premiumChance : chances.premiumChance;
    const float continueChance = day && day->continueChance >= 0 ? day->continueChance : chances.continueChance;
    const bool isPremium = Random::Chance(premiumChance);
    // A required minimum of follow-ups turns continuing on even when the roll fails.
    const bool canContinue = Random::Chance(continueChance) || (day && day->minContinueCount > 0);

    OrderModifiers modifiers = OrderModifiers::CreateSimple();
    if (isPremium) {
        modifiers = OrderModifiers::CreatePremium(Random::Range(FEWEST_PREMIUM_ORDERS, MOST_PREMIUM_ORDERS + 1),
                                                  PREMIUM_TIP_MULTIPLIER, canContinue, continueChance);
    } else if (canContinue) {
        modifiers = OrderModifiers::CreateWithContinue(continueChance);
    }
    // Must follow the Create calls, which return fresh modifiers with both bounds at 0.
    if (day) {
        modifiers.minContinueCount = day->minContinueCount;
        modifiers.maxContinueCount = day->maxContinueCount;
    }
    Log::Info("[CustomerManager] premium: {0} | continue: {1} | source: {2}", isPremium, canContinue,
              day ? "DayData" : "Fallback");
    return modifiers;
}

OrderExtras OrderGenerator::GenerateExtras(const CustomerData& type, const OrderRequest& request) const {
    OrderExtras extras;
    if (request.requestedDrink) extras.drinks = {request.requestedDrink};
    if (day && !sideDishes.empty() && Random::Chance(day->sideDishChance)) {
        extras.sideDishes = {Random::Pick(sideDishes)};
    }
    extras.wantsWasabi = day ? Random::Chance(day->wasabiChance) : type.ShouldOrderWasabi();
    extras.wantsSoySauce = day ? Random::Chance(day->soySauceChance) : type.ShouldOrderSoySauce();
    return extras;
}

}  // namespace game
