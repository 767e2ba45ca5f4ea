/*
 * Stores the market's buying prices together with the day that they belong to, replacing the whole
 * earlier save each time.
 */
#pragma once

#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "engine/storage/ordered_map.h"

namespace game::vending {

struct MarketPriceRecord {
    int itemID = 0;
    float currentPrice = 0;

    // The quoted names are the keys of the saved fields, so renaming one would part it from data
    // already written.
    static void Describe(auto& self, auto member) {
        member("itemID", self.itemID);
        member("currentPrice", self.currentPrice);
    }
};

struct MarketPriceSaveDataModel {
    int savedDay = 0;
    std::vector<MarketPriceRecord> records;

    static void Describe(auto& self, auto member) {
        member("savedDay", self.savedDay);
        member("records", self.records);
    }
};

/// Keeps the day's buying prices, so that a restart draws no new ones.
class MarketPriceSaveController : public BaseSaveController<MarketPriceSaveDataModel, MarketPriceSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::MarketPriceSaveData; }

    /// `marketPrices` is by item id.
    void SaveMarketPrices(const OrderedMap<int, float>& marketPrices, int currentDay) {
        // Starting from an empty list drops the prices of the day before, so no item id appears
        // twice.
        Data = {currentDay, {}};
        for (const auto& [itemID, price] : marketPrices) Data.records.push_back({itemID, price});
        Save();
    }
};

}  // namespace game::vending
