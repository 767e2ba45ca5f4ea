/*
 * Keeps two maps in step, the units held and a queue of their buy prices, and writes both to the
 * save after a change. Prices enter at the back and leave from the front, so the oldest unit goes
 * first. The queue can outlive the count: the last unit's price stays behind, and both AddItem and
 * ReturnItem build on that.
 */
#include "vending/trade/inventory_controller.h"

#include <numeric>

#include "vending/core/actions.h"
#include "vending/logistics/storage.h"

namespace game::vending {

void InventorySaveController::SaveInventory(const ItemCounts& inventory, const BuyPriceQueues& buyPrices) {
    // The record is rebuilt from nothing, so goods that have left the maps leave the save too.
    Data = {};
    for (const auto& [itemID, count] : inventory) Data.inventory.push_back({itemID, count});
    for (const auto& [itemID, prices] : buyPrices) Data.buyPrices.push_back({itemID, prices});
    Save();
}

std::pair<ItemCounts, BuyPriceQueues> InventorySaveController::LoadInventory() const {
    ItemCounts inventory;
    BuyPriceQueues buyPrices;
    for (const ItemCountData& record : Data.inventory) inventory.Set(record.itemID, record.count);
    for (const ItemBuyPriceData& record : Data.buyPrices) buyPrices.Set(record.itemID, record.prices);
    return {inventory, buyPrices};
}

float InventoryController::GetOldestBuyPrice(int itemID) const {
    const std::vector<float>* prices = itemBuyPrices.Find(itemID);
    if (!prices || prices->empty()) return 0;
    Log::Info("[GetOldestBuyPrice] itemID: {0}, count: {1}, price: {2}", itemID, prices->size(), prices->front());
    return prices->front();
}

float InventoryController::GetAverageBuyPrice(int itemID) const {
    const std::vector<float>* prices = itemBuyPrices.Find(itemID);
    // The queue decides, not the count, so goods that have run out still give the price left on
    // record.
    if (!prices || prices->empty()) return 0;
    return static_cast<float>(std::accumulate(prices->begin(), prices->end(), 0.0) / Count(*prices));
}

void InventoryController::AddItem(int itemID, int count, float unitBuyPrice) {
    inventory[itemID] += count;
    std::vector<float>& prices = itemBuyPrices[itemID];
    prices.insert(prices.end(), count, unitBuyPrice);
    InventoryActions::Invoke_ItemAdded();
    MarketStorageController::Instance()->AddItemToStorage(itemID, count);
    Save();
}

void InventoryController::RemoveItem(int itemID, int count) {
    if (!inventory.Contains(itemID)) return;
    std::vector<float>& prices = itemBuyPrices[itemID];
    inventory[itemID] -= count;
    if (inventory[itemID] > 0) {
        // With prices 1.0, 1.2 and 1.5, taking two units leaves 1.5. Taking the third removes the
        // count but keeps 1.5, and two more bought at 2.0 make the queue 1.5, 2.0, 2.0.
        prices.erase(prices.begin(), prices.begin() + std::min(count, Count(prices)));
    } else {
        // Taking more than is held also ends here, so a count is never stored as zero or less by
        // this method.
        inventory.Remove(itemID);
        if (prices.empty()) itemBuyPrices.Remove(itemID);
    }
    Save();
}

void InventoryController::ReturnItem(int itemID, float buyPrice) {
    std::vector<float>& prices = itemBuyPrices[itemID];
    // Must be checked before the count goes up, which creates the record again. If the last unit's
    // price was left behind, inserting buyPrice would enter that unit twice.
    const bool isPriceStillThere = !inventory.Contains(itemID) && !prices.empty();
    if (!isPriceStillThere) prices.insert(prices.begin(), buyPrice);
    ++inventory[itemID];
    InventoryActions::Invoke_ItemAdded();
    Save();
}

void InventoryController::OnStart() {
    // Has to come before any change, since Save would replace the stored record with the maps as
    // they are.
    std::tie(inventory, itemBuyPrices) = InventorySaveController::Instance()->LoadInventory();
}

void InventoryController::Save() const {
    InventorySaveController::Instance()->SaveInventory(inventory, itemBuyPrices);
}

}  // namespace game::vending
