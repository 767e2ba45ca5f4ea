/*
 * Moves the state of a running game between its managers and the save record. Collecting reads the
 * ledger, progression, stock and tutorial into the record; applying writes it back, with the
 * tutorial in a call of its own. Tables travel as two parallel columns, keys and values, matched
 * by row. A manager that does not exist is skipped, and on collecting its fields in the record
 * stay as they were.
 */
#include "restaurant/persistence/game_snapshot.h"

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

template <class T>
using Column = SushiSaveData::Column<T>;

/// Far beyond any real stock, and far enough from the ends of `int` for play to go on counting.
constexpr int LARGEST_COUNT = 1'000'000;

template <class Key, class StoredKey>
void StoreTable(const OrderedMap<Key, int>& table, Column<StoredKey>& keys, Column<int>& values) {
    // An empty table is still saved as a present column. On loading, that empties the ingredient
    // stock, while an absent column leaves it alone.
    keys.emplace();
    for (const Key& key : table.Keys()) keys->push_back(static_cast<StoredKey>(key));
    values = table.Values();
}

template <class Key, class StoredKey>
void LoadTable(StockManager& stock, void (StockManager::*load)(const OrderedMap<Key, int>&),
               const Column<StoredKey>& keys, const Column<int>& values) {
    // Rows pair up by position, so columns of different length cannot be matched. The table is
    // then not loaded and the manager keeps what it has.
    if (!keys || !values || keys->size() != values->size()) return;
    OrderedMap<Key, int> table;
    for (std::size_t row = 0; row < keys->size(); ++row) {
        // A stored 5,000,000 becomes 1,000,000. Negative counts within the limit pass, since they
        // are debts from use below zero.
        table.Set(static_cast<Key>((*keys)[row]), std::clamp((*values)[row], -LARGEST_COUNT, LARGEST_COUNT));
    }
    (stock.*load)(table);
}

void CollectUnlocks(const ProgressionManager& progression, SushiSaveData& data) {
    data.unlockedRecipeIDs = progression.GetUnlockedRecipeIDs();
    data.unlockedIngredientIDs = progression.GetUnlockedIngredientIDs();
    data.unlockedDrinkIDs = progression.GetUnlockedDrinkIDs();
    data.unlockedToolIDs = progression.GetUnlockedToolIDs();
    data.unlockedSideDishIDs = progression.GetUnlockedSideDishIDs();
}

void CollectStock(const StockManager& stock, SushiSaveData& data) {
    StoreTable(stock.GetAllStockData(), data.stockKeys, data.stockValues);
    StoreTable(stock.GetAllHerbStockData(), data.herbStockKeys, data.herbStockValues);
    // The owned total is saved, not the clean one: 7 clean and 3 out are stored as 10, so plates
    // in use at the time of saving are not lost.
    StoreTable(stock.GetOwnedPlates(), data.plateStockTiers, data.plateStockAmounts);
    StoreTable(stock.GetMaxStockOverrides(), data.maxStockKeys, data.maxStockValues);
    StoreTable(stock.GetHerbMaxStockOverrides(), data.herbMaxStockKeys, data.herbMaxStockAmounts);
    data.cupStock = stock.GetOwnedCups();
}

void ApplyToStockManager(StockManager& stock, const SushiSaveData& data) {
    LoadTable(stock, &StockManager::LoadStockData, data.stockKeys, data.stockValues);
    LoadTable(stock, &StockManager::LoadHerbStockData, data.herbStockKeys, data.herbStockValues);
    LoadTable(stock, &StockManager::LoadPlateStockData, data.plateStockTiers, data.plateStockAmounts);
    // SetCupStock clamps to the cup ceiling and clears the tally of cups out, as the saved number
    // already includes them.
    stock.SetCupStock(data.cupStock);
    // Ceilings may follow the counts, because loading ingredient and herb counts does not trim
    // them to a ceiling.
    LoadTable(stock, &StockManager::LoadMaxStockOverrides, data.maxStockKeys, data.maxStockValues);
    LoadTable(stock, &StockManager::LoadHerbMaxStockOverrides, data.herbMaxStockKeys, data.herbMaxStockAmounts);
}

}  // namespace

void CollectGameState(SushiSaveData& data) {
    if (const auto* ledger = EventDataManager::Instance()) {
        data.currentDay = ledger->GetCurrentDay();
        data.totalMoney = ledger->GetTotalMoney();
        // The day saved is played again from its start, and its bill is paid again then.
        if (const auto* bills = BillManager::Instance()) data.totalMoney += bills->PaidToday();
    }
    if (const auto* progression = ProgressionManager::Instance()) CollectUnlocks(*progression, data);
    if (const auto* stock = StockManager::Instance()) CollectStock(*stock, data);
    if (const auto* tutorial = TutorialManager::Instance()) data.completedTutorialIDs = tutorial->GetCompletedStepIDs();
}

// Leaves tutorial progress untouched; a caller that wants it restored also needs
// ApplyToTutorialManager.
void ApplyGameState(const SushiSaveData& data) {
    if (auto* ledger = EventDataManager::Instance()) {
        ledger->SetDay(data.currentDay);
        ledger->SetMoney(data.totalMoney);
    }
    if (auto* progression = ProgressionManager::Instance()) {
        progression->LoadUnlockedContent(data.unlockedRecipeIDs, data.unlockedIngredientIDs, data.unlockedDrinkIDs,
                                         data.unlockedToolIDs, data.unlockedSideDishIDs);
    }
    if (auto* stock = StockManager::Instance()) ApplyToStockManager(*stock, data);
}

void ApplyToTutorialManager(const SushiSaveData& data) {
    auto* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    // A save without completed steps has to clear the steps of whatever was played before it.
    if (data.completedTutorialIDs.empty()) {
        tutorial->ResetAllProgress();
    } else {
        tutorial->LoadCompletedStepIDs(data.completedTutorialIDs);
    }
}

void ResetGameState() {
    if (auto* ledger = EventDataManager::Instance()) ledger->ResetForNewGame();
    // Progression goes before stock, because restocking the herbs asks which drinks are unlocked
    // and must see the fresh state.
    if (auto* progression = ProgressionManager::Instance()) progression->ResetAllProgress();
    if (auto* stock = StockManager::Instance()) stock->ResetAllStocksForNewGame();
    if (auto* tutorial = TutorialManager::Instance()) tutorial->ResetAllProgress();
}

}  // namespace game
