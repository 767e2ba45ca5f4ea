#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "restaurant/persistence/game_difficulty.h"

namespace game {

/// One saved game, as it stands in a slot file. The stock tables are pairs of parallel lists.
struct SushiSaveData {
    /// A table whose list is missing from the file is left as it is by a load; an empty list empties it.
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

    /// Every slot has held its day and money from the first; a file without them is damaged, not old. A clock may
    /// read before 1970, so the time of saving tells nothing.
    static constexpr std::string_view ALWAYS_HELD[] = {"currentDay", "totalMoney"};

    bool IsValid() const { return currentDay > 0; }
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
