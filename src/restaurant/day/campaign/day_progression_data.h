#pragma once

#include <string>
#include <vector>

namespace game {

struct CustomerData;
struct IngredientData;
struct SideDishData;
struct SushiRecipeData;
struct TeaHerbData;
struct ToolData;

/// The designer's plan for one working day. It also governs the following days that have none of their own.
struct DayProgressionData {
    int dayNumber = 1;
    std::string dayName = "Gün 1";  ///< A label for the designer.

    std::vector<const SushiRecipeData*> unlockRecipes;  ///< Learned when the day starts; the headline comes first.
    std::vector<const ToolData*> unlockTools;           ///< Must be owned before the day may start.
    std::vector<const SideDishData*> unlockSideDishes;  ///< Must be unlocked before the day may start.

    float premiumChance = -1;   ///< Below 0, the customer manager's own chance applies.
    float continueChance = -1;  ///< Likewise.
    float drinkChance = 0;
    float wasabiChance = 0;
    float soySauceChance = 0;
    float sideDishChance = 0;

    /// What the day offers, as far as it is unlocked and in season. An empty list offers everything.
    std::vector<const SushiRecipeData*> availableRecipes;
    std::vector<const TeaHerbData*> availableDrinks;
    std::vector<const SideDishData*> availableSideDishes;
    std::vector<const CustomerData*> availableCustomers;

    int minContinueCount = 0;  ///< Further orders that every customer places.
    int maxContinueCount = 0;  ///< 0 for no bound.
    float dayDuration = 0;     ///< Seconds; 0 keeps the length of the day before.

    const SushiRecipeData* UnlockRecipe() const { return unlockRecipes.empty() ? nullptr : unlockRecipes.front(); }
    int UnlockRecipeCount() const { return static_cast<int>(unlockRecipes.size()); }
    bool HasMultipleUnlockRecipes() const { return unlockRecipes.size() > 1; }

    bool OffersDrink(const TeaHerbData* drink) const;
    /// One of the day's new recipes or side dishes is made with the ingredient, or one of its tools requires it.
    bool Introduces(const IngredientData& ingredient) const;
};

/// The plan written for `day`, else the latest earlier one, else the first. Empty entries count for nothing; null when
/// there is no plan.
const DayProgressionData* GoverningConfig(const std::vector<const DayProgressionData*>& configs, int day);

}  // namespace game
