/*
 * Supplies the market price of each item for the day and the terms on which a district buys. A
 * change of day reloads that day's saved prices or draws new ones. For sales, a district's
 * tolerance sets the highest acceptable price, and it depends on whether the item's category is
 * hot there. The chance of a sale then combines price, machine, quality, rarity and storage.
 */
#include "vending/core/economy_controller.h"

#include "vending/core/actions.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/hot_items.h"
#include "vending/core/find_by.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/market_price_save.h"

namespace game::vending {
namespace {

float Tolerance(const ItemDataSO& item, AreaType areaType, const AreaBalanceSO& balance) {
    const bool isHot = AreaDynamicHotItemController::Instance()->IsHot(item, areaType);
    return isHot ? balance.preferredItemTolerance : balance.nonPreferredItemTolerance;
}

}  // namespace

void EconomyController::GenerateDailyMarketPrices(int day) {
    // Cleared first, so that an item without a price today falls back to its base price and not to
    // yesterday's.
    dailyMarketPrices.Clear();
    if (LoadPrices(day)) {
        Log::Info("[ EconomyController ] Loaded from file.");
        OnMarketPricesUpdated.Raise();
        return;
    }
    for (const ItemDataSO& item : ItemController::Instance()->Library().items) {
        const float factor = Random::Range(item.minBuyPriceFactor, item.maxBuyPriceFactor);
        // A base price of 2.50 and a factor of 0.873 give 2.1825, stored as 2.18.
        dailyMarketPrices.Set(item.id, RoundToCents(factor * item.basePrice));
    }
    Log::Info("[ EconomyController ] Generated daily market prices.");
    OnMarketPricesUpdated.Raise();
    MarketPriceSaveController::Instance()->SaveMarketPrices(dailyMarketPrices, day);
}

float EconomyController::GetMarketPrice(const ItemDataSO& item) const {
    return dailyMarketPrices.ValueOr(item.id, item.basePrice);
}

const AreaBalanceSO* EconomyController::GetBalanceData(AreaType type) const {
    return FindBy(areaPriceSetting.areaBalances, &AreaBalanceSO::areaType, type);
}

bool EconomyController::CanItemBeSold(const ItemDataSO& item, float playerPrice, AreaType areaType) const {
    const AreaBalanceSO* balance = GetBalanceData(areaType);
    // A district without balance data or without a record of its own buys nothing.
    if (!balance || !AreaController::Instance()->GetDataByType(areaType)) return false;
    // The limit itself is accepted. With a base price of 2.00, tolerances of 1.2 and 1.05 allow up
    // to 2.40 for a hot item and 2.10 for another.
    return playerPrice <= Tolerance(item, areaType, *balance) * item.basePrice;
}

float EconomyController::CalculateSellChance(const ItemDataSO& itemData, float setPrice, const AreaDataSO& areaData,
                                             const AreaBalanceSO& balanceData, float baseSellChance,
                                             bool wrongStorage) const {
    const ItemSellChanceModifierSO& modifiers = sellChanceModifierData;
    const float tolerance = Tolerance(itemData, areaData.areaType, balanceData);
    const float ratio = setPrice / itemData.basePrice;
    // A very low price skips the whole formula: machine, quality, rarity and storage no longer
    // count. With a threshold above 0, this also keeps a price of 0 away from the division below.
    if (ratio < modifiers.lowPriceThreshold) return modifiers.lowPriceBonus;

    // Stays at 1 up to the district's limit and shrinks beyond it: a limit of 2.10 against a price
    // of 3.00 gives 0.7.
    const float priceFactor = Clamp01(tolerance * itemData.basePrice / setPrice);
    float chance = priceFactor * baseSellChance + modifiers.GetQualityBonus(itemData.quality) +
                   modifiers.GetRarityBonus(itemData.rarity) + (ratio < 1 ? modifiers.undercutBonus : 0);
    // Scales the sum, bonuses included. If the parts add up to 0.8, a multiplier of 0.5 leaves
    // 0.4. Clamping first would change the result for sums above 1.
    if (wrongStorage) chance *= modifiers.wrongStoragePenaltyMultiplier;
    return Clamp01(chance);
}

void EconomyController::OnEnable() {
    DayActions::OnDayChanged.Subscribe(this, &EconomyController::GenerateDailyMarketPrices);
}

void EconomyController::OnDisable() {
    DayActions::OnDayChanged.Unsubscribe(this);
}

bool EconomyController::LoadPrices(int day) {
    const auto& saved = MarketPriceSaveController::Instance()->Data;
    // Prices saved for another day are not reused, and an empty save counts as none, so the caller
    // draws new ones.
    if (saved.savedDay != day || saved.records.empty()) return false;
    const ItemDataLibrary& library = ItemController::Instance()->Library();
    for (const auto& record : saved.records) {
        // Skips saved prices of items that the library no longer has.
        if (library.FindItem(record.itemID)) dailyMarketPrices.Set(record.itemID, record.currentPrice);
    }
    return true;
}

}  // namespace game::vending
