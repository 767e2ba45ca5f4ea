#pragma once

#include <optional>

#include "common/core/base/singletons.h"
#include "restaurant/day/campaign/day_progression_data.h"

namespace game {

class Catalogue;

/// What the player has unlocked, and what follows from it: what today's customers may order, what the kitchen and the
/// shops show, and what tomorrow still needs. It outlives scene loads, so it needs a root object of its own.
///
/// A query about a null record answers no, and unlocking one does nothing.
class ProgressionManager : public Component, public StaticInstance<ProgressionManager> {
public:
    using Recipes = std::vector<const SushiRecipeData*>;
    using Ingredients = std::vector<const IngredientData*>;
    using Drinks = std::vector<const TeaHerbData*>;
    using Tools = std::vector<const ToolData*>;
    using SideDishes = std::vector<const SideDishData*>;

    std::vector<const DayProgressionData*> dayConfigs;
    const DayProgressionData* defaultDayConfig = nullptr;  ///< Governs every day when the list is empty.
    Recipes allRecipes;
    Ingredients allIngredients;
    Drinks allDrinks;
    Tools allTools;
    SideDishes allSideDishes;

    /// Raised once for each thing that is unlocked in play. A new game and a load raise nothing.
    Event<const SushiRecipeData*> OnRecipeUnlocked;
    Event<const IngredientData*> OnIngredientUnlocked;
    Event<const TeaHerbData*> OnDrinkUnlocked;
    Event<const ToolData*> OnToolUnlocked;
    Event<const SideDishData*> OnSideDishUnlocked;

    /// Fills the five lists above. Call it before the component is created.
    void SetCatalogue(const Catalogue& catalogue);

    /// In the order of unlocking.
    const Recipes& UnlockedRecipes() const { return unlockedRecipes; }
    const Ingredients& UnlockedIngredients() const { return unlockedIngredients; }
    const Drinks& UnlockedDrinks() const { return unlockedDrinks; }
    const Tools& UnlockedTools() const { return unlockedTools; }
    const SideDishes& UnlockedSideDishes() const { return unlockedSideDishes; }
    /// What the latest day start taught.
    Recipes GetLastUnlockedDayRecipes() const { return lastUnlockedDayRecipes; }

    bool IsRecipeUnlocked(const SushiRecipeData* recipe) const;
    bool IsRecipeUnlockedByID(int recipeID) const;
    bool IsIngredientUnlocked(const IngredientData* item) const { return Contains(unlockedIngredients, item); }
    bool IsIngredientUnlockedByID(int ingredientID) const;
    bool IsDrinkUnlocked(const TeaHerbData* drink) const { return Contains(unlockedDrinks, drink); }
    bool IsToolUnlocked(const ToolData* tool) const { return Contains(unlockedTools, tool); }
    bool IsToolUnlocked(std::string_view toolID) const;
    bool IsSideDishUnlocked(const SideDishData* sideDish) const { return Contains(unlockedSideDishes, sideDish); }
    bool IsSideDishUnlockedByID(int sideDishID) const;

    /// Available means unlocked and in season.
    bool IsRecipeAvailable(const SushiRecipeData* recipe) const { return AreAllIngredientsAvailable(recipe); }
    bool AreAllIngredientsAvailable(const SushiRecipeData* recipe) const;
    Ingredients GetUnavailableIngredients(const SushiRecipeData* recipe) const;
    bool AreAllIngredientsUnlocked(const SushiRecipeData* recipe) const {
        return GetMissingIngredients(recipe).empty();
    }
    Ingredients GetMissingIngredients(const SushiRecipeData* recipe) const;

    /// Whether the kitchen and the grocery show it: something the player has learned is made from it.
    bool IsIngredientVisible(const IngredientData* ingredient) const;
    /// A herb that was bought stays hidden until a day has come on which customers may order it.
    bool IsDrinkVisible(const TeaHerbData* drink) const;
    bool IsSideDishVisible(const SideDishData* sideDish) const { return IsSideDishUnlocked(sideDish); }

    int GetCurrentDay() const;
    const DayProgressionData* GetDayConfig(int dayNumber) const;
    const DayProgressionData* GetCurrentDayConfig() const { return GetDayConfig(GetCurrentDay()); }

    /// What today's customers may order, and who may come.
    Recipes GetAvailableRecipes() const;
    Drinks GetAvailableDrinks() const;
    SideDishes GetAvailableSideDishes() const;
    std::vector<const CustomerData*> GetAvailableCustomers() const;
    /// What the first customer orders on a day that has a plan of its own.
    Recipes GetGuaranteedRecipes() const;
    SideDishes GetGuaranteedSideDishes() const;
    const SushiRecipeData* GetGuaranteedFirstRecipe() const;

    /// The ingredients of the day's new recipes, its tools and its side dishes are all unlocked.
    bool CanStartDay(int dayNumber) const;
    Ingredients GetNextDayMissingIngredients() const { return MissingIngredientsFor(GetCurrentDay() + 1); }
    Tools GetNextDayMissingTools() const { return MissingToolsFor(GetCurrentDay() + 1); }
    SideDishes GetNextDayMissingSideDishes() const { return MissingSideDishesFor(GetCurrentDay() + 1); }
    std::optional<std::string> GetNextDayRecipeName() const;
    bool IsIngredientNeededForNextDay(const IngredientData* ingredient) const;
    /// -1 when no day needs it.
    int GetFirstDayForIngredient(const IngredientData* ingredient) const;

    /// Teaches the recipes of the current day.
    void UnlockDayRecipe();
    void UnlockRecipe(const SushiRecipeData* recipe);
    void UnlockIngredient(const IngredientData* ingredient);
    void UnlockDrink(const TeaHerbData* drink);
    void UnlockSideDish(const SideDishData* sideDish);
    /// With its station, its ingredients and its side dishes.
    void UnlockTool(const ToolData* tool);
    /// Switches on the grills and pans of a tool.
    static void ActivateToolObjects(std::string_view toolID);
    /// Teaches the recipes with this ingredient that can now be made in the current season.
    void CheckAndUnlockRelatedRecipes(const IngredientData* newIngredient);
    /// The developer's jump: unlocks all that is planned up to the day, for free.
    void ForceUnlockUpToDay(int targetDay);

    /// A refusal spends nothing. The forms that are given a cost do not look at the day.
    bool TryPurchaseIngredient(const IngredientData* ingredient);
    bool TryPurchaseIngredient(const IngredientData* ingredient, int cost);
    bool TryPurchaseDrink(const TeaHerbData* drink);
    bool TryPurchaseDrink(const TeaHerbData* drink, int cost);
    bool TryPurchaseTool(const ToolData* tool);
    bool TryPurchaseSideDish(const SideDishData* sideDish);
    /// What is on sale today, whatever the balance.
    Ingredients GetPurchasableIngredients() const;
    Drinks GetPurchasableDrinks() const;
    Tools GetPurchasableTools() const;
    SideDishes GetPurchasableSideDishes() const;

    /// Leaves only what a new game starts with.
    void ResetAllProgress();
    std::vector<int> GetUnlockedRecipeIDs() const;
    std::vector<int> GetUnlockedIngredientIDs() const;
    std::vector<std::string> GetUnlockedDrinkIDs() const;
    std::vector<std::string> GetUnlockedToolIDs() const;
    std::vector<int> GetUnlockedSideDishIDs() const;
    /// Leaves what a save holds, and what every game starts with. Unknown ids are skipped.
    void LoadUnlockedContent(const std::vector<int>& recipeIDs, const std::vector<int>& ingredientIDs,
                             const std::vector<std::string>& drinkIDs, const std::vector<std::string>& toolIDs,
                             const std::vector<int>& sideDishIDs);

private:
    void OnCreate() override;

    /// Null unless a plan was written for exactly this day.
    const DayProgressionData* OwnConfigOf(int dayNumber) const;
    Ingredients MissingIngredientsFor(int dayNumber) const;
    Tools MissingToolsFor(int dayNumber) const;
    SideDishes MissingSideDishesFor(int dayNumber) const;
    bool IsUsedByUnlockedDish(const IngredientData& ingredient) const;
    bool CanBeOrdered(const SushiRecipeData* recipe) const;
    void ForceUnlock(const DayProgressionData& config);

    Recipes unlockedRecipes;
    Ingredients unlockedIngredients;
    Drinks unlockedDrinks;
    Tools unlockedTools;
    SideDishes unlockedSideDishes;
    Recipes lastUnlockedDayRecipes;
};

}  // namespace game
