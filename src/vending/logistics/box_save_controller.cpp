/*
 * Turns each listed box into a record, and builds the boxes again from the records. Initialize
 * reads the records at once but restores the boxes later, through a delayed routine. Until then
 * hasLoaded holds back saving, because a save replaces the records with the boxes that exist at
 * that moment. Goods in a storage are handed to that storage to be packed anew, while boxes in the
 * truck or lying elsewhere are made again one by one.
 */
#include "vending/logistics/box_save_controller.h"

#include "vending/core/actions.h"
#include "vending/core/delayed_load.h"
#include "vending/core/districts/area_controller.h"
#include "vending/logistics/storage.h"
#include "vending/logistics/truck.h"
#include "vending/logistics/warehouse_box.h"
#include "vending/machines/machine_controller.h"
#include "vending/trade/checkout_controller.h"
#include "vending/trade/item_controller.h"

namespace game::vending {

namespace {

BoxSaveRecord RecordOf(const WarehouseBoxDraggable& box) {
    // The angle is brought into the range from 0 to 360, so -90 is stored as 270.
    return {
        .boxGUID = box.GUID,
        .itemID = box.ItemData().id,
        .count = box.CurrentCount(),
        .position = box.Position(),
        .localPosition = box.Object().LocalPosition(),
        .rotationZ = Repeat(box.Object().Rotation(), 360),
        .areaType = box.GetCurrentAreaType(),
        .behaviorType = box.CurrentAreaBehavior(),
        .isInTruck = box.IsInTruck(),
    };
}

GameObject* GetParentByLocation(AreaType areaType, bool isInTruck) {
    // The truck goes before the district: a box in it hangs on the truck, whatever its areaType
    // says.
    if (isInTruck) return WarehouseTruckArea::Instance()->boxParent;
    const AreaModel* area = AreaController::Instance()->GetAreaModelByType(areaType);
    return area ? area->boxParent.Get() : nullptr;
}

void Repack(const BoxSaveRecord& record) {
    if (record.areaType == AreaType::Warehouse) {
        WarehouseController::Instance()->AddItemToStorage(record.itemID, record.count);
    } else if (record.areaType == AreaType::Market) {
        MarketStorageController::Instance()->AddItemToStorage(record.itemID, record.count);
    }
}

void PutBack(const BoxSaveRecord& record) {
    GameObject* parent = GetParentByLocation(record.areaType, record.isInTruck);
    if (!parent) return;
    WarehouseBoxDraggable& box =
        BoxFactory::Instance()->CreateBox(record.itemID, record.count, record.position, parent);
    // CreateBox has just given a new GUID, and the saved one replaces it so that the box keeps its
    // identity.
    box.GUID = record.boxGUID;
    box.SetCurrentAreaType(record.areaType);
    box.SetCurrentAreaBehavior(record.behaviorType);
    box.Object().SetRotation(record.rotationZ);
    if (!record.isInTruck) return;
    WarehouseTruckArea::Instance()->TryAddBox(box);
    // The truck may stand elsewhere than when the box was saved, so the place within it counts. It
    // is set last, to override any earlier position.
    box.Object().SetLocalPosition(record.localPosition);
}

}  // namespace

void BoxSaveController::Initialize() {
    Load();
    StartRoutine(DelayedLoad([this] { LoadAllBoxes(); }));
}

void BoxSaveController::SaveAllBoxes() {
    if (!hasLoaded) return;
    Data.records.clear();
    for (const WarehouseBoxDraggable* box : BoxFactory::Instance()->GetAllBoxes())
        Data.records.push_back(RecordOf(*box));
    Save();
}

void BoxSaveController::SaveNextFrame() {
    if (!pendingSave.IsRunning()) pendingSave = StartRoutine(SaveWhenLoaded());
}

void BoxSaveController::OnEnable() {
    DayActions::OnDayStarted.Subscribe(this, &BoxSaveController::SaveAllBoxes);
}

void BoxSaveController::OnDisable() {
    DayActions::OnDayStarted.Unsubscribe(this);
}

/// A unit may be on its way from the cart to a box, or from a box to a slot: all its possible places are saved
/// together.
void BoxSaveController::OnQuit() {
    // A rental that had run out has delivered its goods in the very first frame.
    if (!hasLoaded && pendingSave.IsRunning()) LoadAllBoxes();
    // With the boxes not restored, the stored records stay as they are.
    if (!hasLoaded) return;
    CheckoutController::Instance()->ResetCheckout();
    MachineController::Instance()->SaveAllMachineSlots();
    SaveAllBoxes();
    ItemWorldSaveController::Instance()->SaveAllItems();
}

void BoxSaveController::LoadAllBoxes() {
    for (const BoxSaveRecord& record : Data.records) {
        if (record.count <= 0) continue;
        if (!record.isInTruck && record.behaviorType == AreaBehaviorType::Storage) {
            Repack(record);
        } else {
            PutBack(record);
        }
    }
    // Set after the loop, since a save in its midst would clear the very records being walked.
    hasLoaded = true;
}

Routine BoxSaveController::SaveWhenLoaded() {
    do {
        // At least one frame passes even when the boxes are back, so that all changes of one frame
        // share a single save.
        co_await NextFrame();
    } while (!hasLoaded);
    SaveAllBoxes();
}

}  // namespace game::vending
