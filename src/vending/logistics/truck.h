#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "vending/logistics/box_factory.h"

namespace game::vending {

class ItemModel;

/// The truck, by its loading area. It follows the player from district to district with the boxes that are on it.
class WarehouseTruckArea : public Singleton<WarehouseTruckArea> {
public:
    Ref<GameObject> boxParent;
    Ref<GameObject> visualModel;
    Ref<Collider> col2D;  ///< The loading area.

    /// The truck, if something let go at that point falls into it.
    static WarehouseTruckArea* At(Vec3 point);

    const BoxList& GetStoredBoxes() const { return storedBoxes; }
    void TryAddBox(WarehouseBoxDraggable& box);
    void TryRemoveBox(WarehouseBoxDraggable& box);
    /// The unit goes back into a box, and back into the inventory.
    void OnItemDroppedIntoTruck(ItemModel& item);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ApplyTruckSettings();
    void SetShown(bool shown);
    void SettleInEmptiestColumn(WarehouseBoxDraggable& box) const;
    void PackIntoNewBox(const ItemModel& item);
    void Unmirror(const WarehouseBoxDraggable& box) const;

    BoxList storedBoxes;
};

/// Z and X drive the truck along a street.
class WarehouseTruckMovement : public TransformObject {
public:
    float moveSpeed = 5;
    float moveClampOffset = 5;  ///< How far it may go beyond the camera's range.

private:
    void OnUpdate() override;
};

}  // namespace game::vending
