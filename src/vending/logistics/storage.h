#pragma once

#include "common/core/base/area_type.h"
#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "vending/logistics/box_factory.h"

namespace game::vending {

class StorageArea;

/// A store room: it packs the units that it is given into boxes on its racks.
class StorageBoxControllerBase : public Component {
public:
    std::vector<Ref<StorageArea>> areas;  ///< Filled in this order. There is at least one.
    Ref<GameObject> boxParent;

    /// Tops up one box and packs the rest anew. What finds no place is piled on top of the last rack.
    void AddItemToStorage(int itemID, int count);
    /// The box is not topped up any more.
    static void RemoveFromEveryStorage(WarehouseBoxDraggable& box);

private:
    virtual std::string_view LogPrefix() const = 0;
    virtual AreaType District() const = 0;
    std::optional<Vec3> GetNextAvailablePosition();
    void SpawnNewBox(int itemID, int count, Vec3 position);

    BoxList spawnedBoxes;
};

/// Where every box that was left lying about is taken overnight.
class WarehouseController : public StorageBoxControllerBase, public SceneInstance<WarehouseController> {
    std::string_view LogPrefix() const override { return "Warehouse"; }
    AreaType District() const override { return AreaType::Warehouse; }
};

/// Where purchases are delivered.
class MarketStorageController : public StorageBoxControllerBase, public SceneInstance<MarketStorageController> {
    std::string_view LogPrefix() const override { return "MarketStorage"; }
    AreaType District() const override { return AreaType::Market; }
};

}  // namespace game::vending
