/*
 * Answers questions about one ingredient from its own fields, and asks the season and stock
 * managers for what changes during play, with a fallback for when there is no such manager.
 */
#include "restaurant/kitchen/records/ingredient_data.h"

#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {

// Goes by the name, in upper or lower case: a processed "Grilled Eel" counts, and renaming the
// record can change the answer.
bool IngredientData::IsGrilledIngredient() const {
    return IsProcessedIngredient() && Contains(ToLower(ingredientName), "grilled");
}

bool IngredientData::IsFriedIngredient() const {
    return IsProcessedIngredient() && Contains(ToLower(ingredientName), "fried");
}

bool IngredientData::IsMainIngredient() const {
    using enum IngredientType;
    return ingredientType == Fish || ingredientType == Vegetable || ingredientType == Garnish;
}

bool IngredientData::IsAvailableInSeason(Season season) const {
    if (!isSeasonalIngredient) return true;
    // The flags must stand in the order of the `Season` values that index them.
    return PerSeason<bool>{{availableInSpring, availableInSummer, availableInAutumn, availableInWinter}}[season];
}

bool IngredientData::IsAvailableInCurrentSeason() const {
    const auto* seasons = SeasonManager::Instance();
    return !seasons || IsAvailableInSeason(seasons->CurrentSeason());
}

int IngredientData::GetCurrentStock() const {
    auto* stock = StockManager::Instance();
    return stock ? stock->GetStock(this) : startingStock;
}

// Without a stock manager this is true even when `startingStock` is 0.
bool IngredientData::HasStock() const {
    auto* stock = StockManager::Instance();
    return !stock || stock->HasStock(this);
}

}  // namespace game
