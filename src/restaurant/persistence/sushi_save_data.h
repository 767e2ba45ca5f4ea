#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "restaurant/persistence/game_difficulty.h"

namespace game {

/// One saved game, as it stands in a slot file. The stock tables are pairs of parallel lists.
struct SushiSaveData {
    /// A table whose two lists are null in the file is left as it is by a load; empty lists empty it.
    template <class T>
    using Column = std::optional<std::vector<T>>;

    int slotIndex = 0;
    std::string saveDate;            ///< Local time, for people reading the file.
    std::int64_t saveTimestamp = 0;  ///< Seconds since 1970, UTC.
    int difficulty = 0;
    int currentDay = 0;
    float totalMoney = 0;
    std::vector<int> unlockedRecipeIDs;
    std::vector<int> unlockedIngredientIDs;
    std::vector<std::string> unlockedDrinkIDs;
    std::vector<std::string> unlockedToolIDs;
    std::vector<int> unlockedSideDishIDs;
    Column<int> stockKeys;
    Column<int> stockValues;
    Column<std::string> herbStockKeys;
    Column<int> herbStockValues;
    Column<int> plateStockTiers;
    Column<int> plateStockAmounts;
    int cupStock = 0;
    std::vector<int> completedTutorialIDs;
    Column<int> maxStockKeys;
    Column<int> maxStockValues;
    Column<std::string> herbMaxStockKeys;
    Column<int> herbMaxStockAmounts;

    /// A clock may read before 1970, so the time of saving tells nothing.
    bool IsValid() const { return currentDay > 0; }
    /// What no save holds: a day below 1, a difficulty that is none of the four, a balance below 0 or not finite, as
    /// no purchase overdraws, a count of plates or cups below 0, or a table whose two lists differ in length. Stock of
    /// an ingredient or herb may lie below 0, as either may be used up at 0 against a penalty.
    std::optional<std::string> Flaw() const {
        if (!IsValid()) return "its day is " + std::to_string(currentDay);
        if (difficulty < static_cast<int>(GameDifficulty::Chill) ||
            difficulty > static_cast<int>(GameDifficulty::Mayhem))
            return "its difficulty is " + std::to_string(difficulty);
        if (!std::isfinite(totalMoney) || totalMoney < 0) return "its money is " + std::to_string(totalMoney);
        if (cupStock < 0) return "its cup stock is " + std::to_string(cupStock);
        if (plateStockAmounts && std::ranges::any_of(*plateStockAmounts, [](int count) { return count < 0; }))
            return "a count of its plate stock is below 0";
        const auto pairs = [](const auto& keys, const Column<int>& values) {
            return keys.has_value() == values.has_value() && (!keys || keys->size() == values->size());
        };
        if (pairs(stockKeys, stockValues) && pairs(herbStockKeys, herbStockValues) &&
            pairs(plateStockTiers, plateStockAmounts) && pairs(maxStockKeys, maxStockValues) &&
            pairs(herbMaxStockKeys, herbMaxStockAmounts)) {
            return std::nullopt;
        }
        return "a table of its stock has keys without counts, or counts without keys";
    }
    GameDifficulty GetDifficulty() const { return static_cast<GameDifficulty>(difficulty); }

    static void Describe(auto& self, auto member) {
        member("slotIndex", self.slotIndex);
        member("saveDate", self.saveDate);
        member("saveTimestamp", self.saveTimestamp);
        member("difficulty", self.difficulty);
        member("currentDay", self.currentDay);
        member("totalMoney", self.totalMoney);
        member("unlockedRecipeIDs", self.unlockedRecipeIDs);
        member("unlockedIngredientIDs", self.unlockedIngredientIDs);
        member("unlockedDrinkIDs", self.unlockedDrinkIDs);
        member("unlockedToolIDs", self.unlockedToolIDs);
        member("unlockedSideDishIDs", self.unlockedSideDishIDs);
        member("stockKeys", self.stockKeys);
        member("stockValues", self.stockValues);
        member("herbStockKeys", self.herbStockKeys);
        member("herbStockValues", self.herbStockValues);
        member("plateStockTiers", self.plateStockTiers);
        member("plateStockAmounts", self.plateStockAmounts);
        member("cupStock", self.cupStock);
        member("completedTutorialIDs", self.completedTutorialIDs);
        member("maxStockKeys", self.maxStockKeys);
        member("maxStockValues", self.maxStockValues);
        member("herbMaxStockKeys", self.herbMaxStockKeys);
        member("herbMaxStockAmounts", self.herbMaxStockAmounts);
    }
};

}  // namespace game
