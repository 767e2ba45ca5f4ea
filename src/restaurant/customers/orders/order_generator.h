#pragma once

#include "restaurant/customers/orders/customer_order.h"

namespace game {

struct CustomerData;
struct DayProgressionData;

/// The designer's odds for what customers ask. What the three request shares leave over is `NegativePreference`.
struct OrderChances {
    float specificRecipeChance = 0.4f;
    float byIngredientChance = 0.2f;
    float byTierChance = 0.2f;
    float premiumChance = 0.15f;  ///< Unless the day sets its own.
    float continueChance = 0.4f;  ///< Likewise.
    int maxNegativeFilters = 3;
    float negExcludeRecipeChance = 0.33f;
    float negExcludeIngredientChance = 0.33f;
    float negExcludeTierChance = 0.34f;
};

/// Draws orders from what is on offer today. There must be at least one recipe.
struct OrderGenerator {
    OrderChances chances;
    std::vector<const SushiRecipeData*> recipes;
    std::vector<const TeaHerbData*> drinks;
    std::vector<const SideDishData*> sideDishes;
    const DayProgressionData* day = nullptr;  ///< Without one, the customer type's own chances apply.

    OrderRequest GenerateOrderRequest(const CustomerData& type) const;
    /// A premium customer goes on with dear plates only.
    OrderRequest GenerateContinueRequest(const CustomerData& type, bool isPremium) const;
    OrderModifiers GenerateOrderModifiers() const;
    /// The request's drink, and perhaps a side dish, wasabi and soy sauce.
    OrderExtras GenerateExtras(const CustomerData& type, const OrderRequest& request) const;
    const TeaHerbData* RollDrink(const CustomerData& type) const;

private:
    OrderRequest AskForRecipe(const CustomerData& type) const;
    OrderRequest AskForIngredient() const;
    OrderRequest AskForAnythingBut() const;
    void AddExclusion(OrderRequest& request) const;
};

}  // namespace game
