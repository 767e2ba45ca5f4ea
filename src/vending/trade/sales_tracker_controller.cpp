/*
 * Books each sold unit under its day, area and item, and sums the days up for reports. Entries
 * hold totals, so that sales of several days can be merged by the same addition that books a
 * single one. The full history is saved after each sale and loaded after a delay at start.
 */
#include "vending/trade/sales_tracker_controller.h"

#include "vending/core/day_controller.h"
#include "vending/core/delayed_load.h"
#include "vending/trade/item_controller.h"

namespace game::vending {

namespace {

// Merges on area and item together, so the same goods sold in two areas stay apart. The first sale
// of a pair becomes its entry: after sales at 2 and 3, that entry holds 2 units and a revenue of
// 5.
void Book(SalesStats& stats, const SalesStatEntry& sale) {
    const auto entry = std::ranges::find_if(stats, [&sale](const SalesStatEntry& known) {
        return known.areaType == sale.areaType && known.itemID == sale.itemID;
    });
    if (entry == stats.end()) {
        stats.push_back(sale);
        return;
    }
    entry->totalSold += sale.totalSold;
    entry->totalRevenue += sale.totalRevenue;
    entry->totalBuyCost += sale.totalBuyCost;
}

void LogStats(const SalesStats& stats) {
    for (const auto& [area, entries] : GroupByDistrict(stats)) {
        Log::Info("--- Area: {0} ---", area);
        for (const SalesStatEntry& entry : entries) {
            const ItemDataSO* item = ItemController::Instance()->Library().FindItem(entry.itemID);
            // An item that is not in the library, or has no name, is listed by its id, as in
            // "ItemID:7".
            Log::Info("• {0} — Sold: {1} — Avg Price: ${2:F2} — Avg Cost: ${3:F2} — Profit: ${4:F2}",
                      item && !item->itemName.empty() ? item->itemName : Format("ItemID:{0}", entry.itemID),
                      entry.totalSold, entry.GetAveragePrice(), entry.GetAverageBuyCost(), entry.GetProfit());
        }
    }
}

}  // namespace

OrderedMap<AreaType, SalesStats> GroupByDistrict(const SalesStats& stats) {
    OrderedMap<AreaType, SalesStats> groups;
    // Indexing creates an area's list on its first entry; within a list the entries keep their
    // order.
    for (const SalesStatEntry& entry : stats) groups[entry.areaType].push_back(entry);
    return groups;
}

void SalesTrackerSaveController::SaveSales(const DailySales& dailyStats) {
    Data.records.clear();
    for (const auto& [day, entries] : dailyStats) Data.records.push_back({day, entries});
    Save();
}

DailySales SalesTrackerSaveController::LoadSales() const {
    DailySales sales;
    for (const DailySalesRecord& record : Data.records) sales.Set(record.day, record.entries);
    return sales;
}

void SalesTrackerController::Initialize() {
    StartRoutine(DelayedLoad([this] { dailyStats = SalesTrackerSaveController::Instance()->LoadSales(); }));
}

void SalesTrackerController::RegisterSale(AreaType area, int itemID, float sellPrice, float buyPrice) {
    // Days are keyed one below the current number: a sale on day 5 goes under 4.
    // GetStatsForLastNDays counts on this, so the two must change together.
    Book(dailyStats[DayController::Instance()->CurrentDay() - 1], {area, itemID, 1, sellPrice, buyPrice});
    SalesTrackerSaveController::Instance()->SaveSales(dailyStats);
}

SalesStats SalesTrackerController::GetStatsForLastNDays(int days) const {
    const int today = DayController::Instance()->CurrentDay();
    SalesStats sum;
    // The window ends at the key of the current day. On day 5, 3 days cover keys 2, 3 and 4, which
    // includes sales made so far on day 5; 0 days give an empty result.
    for (int day = today - days; day < today; ++day) {
        // A day without sales has no key and adds nothing.
        for (const SalesStatEntry& entry : dailyStats.ValueOr(day, {})) Book(sum, entry);
    }
    LogStats(sum);
    return sum;
}

}  // namespace game::vending
