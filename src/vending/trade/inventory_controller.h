#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "engine/storage/ordered_map.h"

namespace game::vending {

using ItemCounts = OrderedMap<int, int>;                     ///< By item id.
using BuyPriceQueues = OrderedMap<int, std::vector<float>>;  ///< By item id, oldest first.

struct ItemCountData {
    int itemID = 0;
    int count = 0;

    static void Describe(auto& self, auto member) {
        member("itemID", self.itemID);
        member("count", self.count);
    }
};

struct ItemBuyPriceData {
    int itemID = 0;
    std::vector<float> prices;

    static void Describe(auto& self, auto member) {
        member("itemID", self.itemID);
        member("prices", self.prices);
    }
};

struct InventorySaveDataModel {
    std::vector<ItemCountData> inventory;
    std::vector<ItemBuyPriceData> buyPrices;

    static void Describe(auto& self, auto member) {
        member("inventory", self.inventory);
        member("buyPrices", self.buyPrices);
    }
};

class InventorySaveController : public BaseSaveController<InventorySaveDataModel, InventorySaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::InventorySaveData; }
    void SaveInventory(const ItemCounts& inventory, const BuyPriceQueues& buyPrices);
    std::pair<ItemCounts, BuyPriceQueues> LoadInventory() const;
};

/// Counts the units that are still in boxes, and remembers what each cost. Every change is saved at once.
class InventoryController : public Singleton<InventoryController> {
public:
    const ItemCounts& Inventory() const { return inventory; }
    int GetItemCountByID(int itemID) const { return inventory.ValueOr(itemID, 0); }
    /// Both are 0 for goods never bought.
    float GetOldestBuyPrice(int itemID) const;
    float GetAverageBuyPrice(int itemID) const;

    /// The units are delivered to the market's shelves. A price that the last unit of the kind left behind stays at
    /// the front of the queue, so the first of these units carries it.
    void AddItem(int itemID, int count, float unitBuyPrice);
    /// The last unit's price stays on record, for its default sale price is worked out later.
    void RemoveItem(int itemID, int count);
    /// Undoes the taking of a unit that the player has put back into a box. Nothing is delivered.
    void ReturnItem(int itemID, float buyPrice);

private:
    void OnStart() override;
    void Save() const;

    ItemCounts inventory;
    BuyPriceQueues itemBuyPrices;
};

}  // namespace game::vending
