#pragma once

#include "restaurant/day/seasons/seasonal_mechanic.h"

namespace game {

enum class IngredientType;
struct IngredientData;
struct SushiRecipeData;

/// "By the Book": the fillings of some recipes must lie in the recipe's own order, or the customer refuses the sushi.
class AutumnMechanic : public ConsultedMechanic<AutumnMechanic> {
public:
    Event<const SushiRecipeData*> OnCorrectOrder;
    Event<const SushiRecipeData*> OnWrongOrder;

    Season TargetSeason() const override { return Season::Autumn; }
    std::string MechanicName() const override { return "By the Book"; }
    std::string MechanicDescription() const override;

    /// Bases and spreads are no fillings, and may lie anywhere.
    static bool IsFillingType(IngredientType type);
    bool DoesRecipeRequireOrder(const SushiRecipeData* recipe) const;
    /// `addedIngredients` is the mat in reading order. Whatever the rule does not apply to passes.
    bool CheckIngredientOrder(const SushiRecipeData* recipe,
                              const std::vector<const IngredientData*>& addedIngredients);

    /// Developer command.
    void DebugLogStats() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    int totalOrderedRecipes = 0;
    int correctOrderCount = 0;
    int wrongOrderCount = 0;
};

}  // namespace game
