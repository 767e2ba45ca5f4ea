#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "vending/trade/item_data.h"

namespace game::vending {

class ItemModel;

struct ItemWorldDataRecord {
    std::string guid;
    int itemID = 0;
    Vec3 position;

    static void Describe(auto& self, auto member) {
        member("guid", self.guid);
        member("itemID", self.itemID);
        member("position", self.position);
    }
};

struct ItemWorldSaveDataModel {
    std::vector<ItemWorldDataRecord> records;

    static void Describe(auto& self, auto member) { member("records", self.records); }
};

/// Keeps the units that are in no slot. Their prices are not kept.
class ItemWorldSaveController : public BaseSaveController<ItemWorldSaveDataModel, ItemWorldSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::ItemWorldSaveData; }
    /// Does nothing before the saved ones are back.
    void SaveAllItems();
    void LoadAllItems();

private:
    bool hasLoaded = false;
};

/// Knows every kind of goods, and makes and lists the units that are in the world.
class ItemController : public Singleton<ItemController> {
public:
    ItemDataLibrary itemLibrary;
    SpritePtr coolingIcon;
    SpritePtr heatingIcon;
    Template itemModelPrefab;

    void Initialize() override;

    const ItemDataLibrary& Library() const { return itemLibrary; }
    /// Null for goods that keep anywhere.
    SpritePtr StorageIcon(const ItemDataSO& item) const;

    /// Null only when there are no kinds of goods at all.
    ItemModel* SpawnItem(int itemID, Vec3 position = {});
    /// Takes a unit out of the inventory, at its oldest buy price, and puts it under the pointer.
    ItemModel* SpawnFromStock(int itemID);

    const std::vector<Ref<ItemModel>>& Items() const { return itemModels; }
    void AddItem(ItemModel& item);
    void RemoveItem(ItemModel& item);

private:
    std::vector<Ref<ItemModel>> itemModels;
};

}  // namespace game::vending
