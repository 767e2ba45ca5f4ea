#pragma once

#include "common/core/prelude.h"
#include "vending/logistics/draggable.h"
#include "vending/machines/machine_type.h"

namespace game::vending {

class ItemBaseModel;
class ItemModel;
class MachineBaseModel;

/// A place behind a machine's glass for one unit of goods.
class SlotModel : public Component, public IDropTarget {
public:
    bool onlyOneItem = true;
    Ref<GameObject> placePoint;
    Ref<SpriteRenderer> ghostSpriteRenderer;
    Ref<BoxCollider> boxCollider;

    void SetOwnerMachine(MachineBaseModel& machine);
    MachineBaseModel* GetOwnerMachine() const { return ownerMachine; }
    ItemModel* GetCurrentItem() const { return currentItem; }
    bool IsEmpty() const { return !currentItem; }

    /// An item that the machine cannot keep properly is warned about, but taken.
    bool CanAcceptDrop(IDraggable& draggable, bool showWarnings) override;
    void OnDrop(IDraggable& draggable) override;
    /// The caller makes the item forget the slot.
    void RemoveItem();

    void ShowGhost(const ItemBaseModel& item);
    void HideGhost();

private:
    void OnCreate() override;
    Routine SaveNextFrame();

    Ref<MachineBaseModel> ownerMachine;
    Ref<ItemModel> currentItem;
    Vec2 emptyColliderSize;
};

/// The slots of one make of machine. A slot's place in the list is its saved index.
class MachineSlotContainer : public Component {
public:
    std::vector<Ref<SlotModel>> slots;
};

struct MachineSlotContainerData {
    MachineType machineType = MachineType::None;
    Ref<MachineSlotContainer> slotContainer;
};

}  // namespace game::vending
