#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "engine/storage/ordered_map.h"
#include "vending/core/districts/area_data.h"

namespace game::vending {

/// The day's market prices, and the odds by which goods sell overnight.
class EconomyController : public Singleton<EconomyController> {
public:
    AreaPriceSettingLibrary areaPriceSetting;
    ItemSellChanceModifierSO sellChanceModifierData;
    Event<> OnMarketPricesUpdated;

    /// Draws and saves new prices, unless that day's are on file.
    void GenerateDailyMarketPrices(int day);
    float GetMarketPrice(const ItemDataSO& item) const;

    const AreaBalanceSO* GetBalanceData(AreaType type) const;
    /// Whether the price is within what the district will pay at all.
    bool CanItemBeSold(const ItemDataSO& item, float playerPrice, AreaType areaType) const;
    float CalculateSellChance(const ItemDataSO& itemData, float setPrice, const AreaDataSO& areaData,
                              const AreaBalanceSO& balanceData, float baseSellChance, bool wrongStorage) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool LoadPrices(int day);

    OrderedMap<int, float> dailyMarketPrices;  ///< By item id.
};

}  // namespace game::vending
