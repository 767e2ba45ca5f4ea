#pragma once

#include "common/core/base/area_type.h"
#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "engine/storage/ordered_map.h"

namespace game::vending {

/// The sales of one kind of goods in one district.
struct SalesStatEntry {
    AreaType areaType = AreaType::None;
    int itemID = 0;
    float totalSold = 0;
    float totalRevenue = 0;
    float totalBuyCost = 0;

    float GetProfit() const { return totalRevenue - totalBuyCost; }
    float GetAveragePrice() const { return PerUnit(totalRevenue); }
    float GetAverageBuyCost() const { return PerUnit(totalBuyCost); }
    float GetProfitPerItem() const { return PerUnit(GetProfit()); }
    float PerUnit(float total) const { return totalSold > 0 ? total / totalSold : 0; }

    static void Describe(auto& self, auto member) {
        member("areaType", self.areaType);
        member("itemID", self.itemID);
        member("totalSold", self.totalSold);
        member("totalRevenue", self.totalRevenue);
        member("totalBuyCost", self.totalBuyCost);
    }
};

using SalesStats = std::vector<SalesStatEntry>;
using DailySales = OrderedMap<int, SalesStats>;  ///< By day.

/// The districts come in the order of their first entries.
OrderedMap<AreaType, SalesStats> GroupByDistrict(const SalesStats& stats);

struct DailySalesRecord {
    int day = 0;
    SalesStats entries;

    static void Describe(auto& self, auto member) {
        member("day", self.day);
        member("entries", self.entries);
    }
};

struct SalesTrackerSaveDataModel {
    std::vector<DailySalesRecord> records;

    static void Describe(auto& self, auto member) { member("records", self.records); }
};

class SalesTrackerSaveController : public BaseSaveController<SalesTrackerSaveDataModel, SalesTrackerSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::SalesTrackerSaveData; }
    void SaveSales(const DailySales& dailyStats);
    DailySales LoadSales() const;
};

/// The book of every sale ever made. Goods sell overnight, so a sale belongs to the day before the current one.
class SalesTrackerController : public Singleton<SalesTrackerController> {
public:
    void Initialize() override;
    void RegisterSale(AreaType area, int itemID, float sellPrice, float buyPrice);
    /// Summed over the days that have ended, in the order of first sale.
    SalesStats GetStatsForLastNDays(int days) const;

private:
    DailySales dailyStats;
};

}  // namespace game::vending
