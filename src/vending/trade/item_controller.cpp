/*
 * Creates units in the world, lists them, and stores those that lie outside a slot. SaveAllItems
 * walks the controller's list, and LoadAllItems makes the units again through SpawnItem. The list
 * itself changes only through AddItem and RemoveItem.
 */
#include "vending/trade/item_controller.h"

#include "engine/input/input.h"
#include "vending/core/delayed_load.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/pricing_controller.h"

namespace game::vending {

void ItemWorldSaveController::SaveAllItems() {
    // Saving before the load would replace the stored records with a world that does not hold them
    // yet.
    if (!hasLoaded) return;
    Log::Info("[ItemWorldSave] Saving all items...");
    Data.records.clear();
    for (const ItemModel* item : ItemController::Instance()->Items()) {
        if (!item->GetCurrentSlot()) Data.records.push_back({item->GUID(), item->ItemData().id, item->Position()});
    }
    Save();
    Log::Info("[ItemWorldSave] Saved {0} items.", Data.records.size());
}

void ItemWorldSaveController::LoadAllItems() {
    hasLoaded = true;
    if (Data.records.empty()) {
        Log::Warning("[ItemWorldSave] No records to load.");
        return;
    }
    for (const ItemWorldDataRecord& record : Data.records) {
        ItemModel* item = ItemController::Instance()->SpawnItem(record.itemID, record.position);
        if (!item) continue;
        // Gives the new unit its saved identity back, so it keeps the same guid from one session
        // to the next.
        item->LoadGUID(record.guid);
        PricingController::Instance()->SetDefaultPriceIfUnset(*item);
    }
    Log::Info("[ItemWorldSave] Loaded {0} items.", Data.records.size());
}

void ItemController::Initialize() {
    StartRoutine(DelayedLoad([] { ItemWorldSaveController::Instance()->LoadAllItems(); }));
}

SpritePtr ItemController::StorageIcon(const ItemDataSO& item) const {
    // Cooling wins if goods ask for both.
    if (item.requiresCooling) return coolingIcon;
    return item.requiresHeating ? heatingIcon : nullptr;
}

ItemModel* ItemController::SpawnItem(int itemID, Vec3 position) {
    // An unknown id yields the library's first item, so the null branch is reached only with an
    // empty library.
    const ItemDataSO* data = itemLibrary.GetItemById(itemID);
    if (!data) {
        Log::Warning("ItemController: No item found with ID {0}", itemID);
        return nullptr;
    }
    auto* item = Instantiate(itemModelPrefab, position).GetComponent<ItemModel>();
    item->OnSpawn(*data, RarityType::Common, QualityType::Good);
    return item;
}

ItemModel* ItemController::SpawnFromStock(int itemID) {
    ItemModel* item = SpawnItem(itemID, {Input::PointerWorld(), 0});
    if (!item) return nullptr;
    InventoryController& inventory = *InventoryController::Instance();
    // The price must be read before RemoveItem, which drops it from the front of the queue while
    // other units remain. With prices 1.0 and 1.2, the unit gets 1.0 and 1.2 is left.
    item->SetBuyPrice(inventory.GetOldestBuyPrice(itemID));
    inventory.RemoveItem(itemID, 1);
    return item;
}

void ItemController::AddItem(ItemModel& item) {
    // Adding the same unit twice lists it once, so it is also saved once.
    AddUnique(itemModels, &item);
}

void ItemController::RemoveItem(ItemModel& item) {
    std::erase(itemModels, &item);
}

}  // namespace game::vending
