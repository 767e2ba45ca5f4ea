/*
 * Judges whether the fillings on the mat follow the recipe's order, and keeps a tally for the
 * season. CheckIngredientOrder passes whatever the rule does not cover, reduces both lists to
 * their fillings, compares them pair by pair, then counts, logs and raises one event for the
 * verdict. The counters restart at each activation and keep their values after the season ends.
 */
#include "restaurant/day/seasons/autumn_mechanic.h"

#include <optional>

#include "common/frontend/localization/translate.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

using Ingredients = std::vector<const IngredientData*>;

// Null entries go too, so FindMistake can dereference whatever is left.
Ingredients Fillings(const Ingredients& ingredients) {
    return Filter(ingredients, [](const IngredientData* item) {
        return item && AutumnMechanic::IsFillingType(item->ingredientType);
    });
}

// Returns no value for a match. Equal sizes are settled first, so a difference has a valid item on
// both sides. Items are compared by pointer: A, B against B, A stops at the first pair and reports
// A expected, B got.
std::optional<std::string> FindMistake(const Ingredients& expected, const Ingredients& placed) {
    if (expected.size() != placed.size()) return "Ingredient count mismatch!";
    const auto [wanted, got] = std::ranges::mismatch(expected, placed);
    if (wanted == expected.end()) return std::nullopt;
    return Format("WRONG ORDER! Expected: {0}, Got: {1}", (*wanted)->ingredientName, (*got)->ingredientName);
}

}  // namespace

std::string AutumnMechanic::MechanicDescription() const {
    return T("Ingredient order matters for some recipes!") + "\n" + T("Wrong order = Customer rejects");
}

// Relies on the order of the enum: a type whose value lies above Spread's is a filling, so the
// place of a new type decides how it is judged.
bool AutumnMechanic::IsFillingType(IngredientType type) {
    return type > IngredientType::Spread;
}

bool AutumnMechanic::DoesRecipeRequireOrder(const SushiRecipeData* recipe) const {
    return IsActive() && recipe && recipe->requiresExactOrder;
}

bool AutumnMechanic::CheckIngredientOrder(const SushiRecipeData* recipe, const Ingredients& addedIngredients) {
    if (!DoesRecipeRequireOrder(recipe)) return true;
    // Counted before the check for empty lists, so this total can exceed correct plus wrong.
    ++totalOrderedRecipes;
    const Ingredients required = recipe->GetIngredients();
    if (required.empty() || addedIngredients.empty()) return true;

    const auto mistake = FindMistake(Fillings(required), Fillings(addedIngredients));
    ++(mistake ? wrongOrderCount : correctOrderCount);
    Log::Info("[AutumnMechanic] {0}: {1}", recipe->recipeName, mistake.value_or("Correct order! ✓"));
    (mistake ? OnWrongOrder : OnCorrectOrder).Raise(recipe);
    return !mistake;
}

void AutumnMechanic::DebugLogStats() const {
    Log::Info("=== AUTUMN MECHANIC STATISTICS ===");
    Log::Info("Active: {0}", IsActive());
    Log::Info("Total Ordered Recipes: {0}", totalOrderedRecipes);
    Log::Info("Correct Order: {0}", correctOrderCount);
    Log::Info("Wrong Order: {0}", wrongOrderCount);
}

void AutumnMechanic::OnActivated() {
    totalOrderedRecipes = correctOrderCount = wrongOrderCount = 0;
    Log::Info("[AutumnMechanic] ACTIVE! Ingredient order is mandatory for ordered recipes.");
}

void AutumnMechanic::OnDeactivated() {
    Log::Info("[AutumnMechanic] DEACTIVATED - Correct: {0}, Wrong: {1}", correctOrderCount, wrongOrderCount);
}

}  // namespace game
