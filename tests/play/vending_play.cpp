/*
 * Starts the vending game for the play tests and reads the state of its business from the live
 * controllers. `Launch` has to come first, since the other methods go straight to those
 * controllers.
 */
#include "vending_play.h"

#include "common/frontend/localization/stored_language.h"
#include "engine/storage/file_writer.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/earning_controller.h"
#include "vending/logistics/box_factory.h"
#include "vending/logistics/warehouse_box.h"
#include "vending/machines/machine_model.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"

namespace game::vending {

// GoogleTest finds this overload by the type's namespace and uses it to print holdings that
// differ.
void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << Format("${0} and ${1} in machines; {2} units on the books, {3} boxed, {4} in slots, {5} loose",
                   holdings.money, holdings.inMachines, holdings.inInventory, holdings.inBoxes, holdings.inSlots,
                   holdings.loose);
}

void VendingPlay::Launch(const VendingOptions& options, std::string_view language, engine::PointerDevice device) {
    Restart(device);
    // Subscribed after `Restart` and before the game starts, so that the first frames' saves are
    // already waited for.
    if (savesBetweenFrames) play->OnFrame.Subscribe([] { engine::FileWriter::Get().WaitUntilIdle(); });
    // Stored before the start, so that the game comes up in this language.
    StoreLanguage(language);
    StartVending(options);
    play->Wait(0.5f);
}

Holdings VendingPlay::CountHoldings() {
    Holdings holdings{.money = Money()};
    for (const MachineBaseModel* machine : AreaController::Instance()->GetAllMachines()) {
        holdings.inMachines += machine->StorageModel().StoredMoney();
    }
    for (const auto& [itemID, count] : InventoryController::Instance()->Inventory()) holdings.inInventory += count;
    for (const WarehouseBoxDraggable* box : BoxFactory::Instance()->GetAllBoxes())
        holdings.inBoxes += box->CurrentCount();
    for (const ItemModel* item : ItemController::Instance()->Items()) {
        // The conditional yields the counter itself, so the increment lands in one of the two
        // fields.
        ++(item->GetCurrentSlot() ? holdings.inSlots : holdings.loose);
    }
    return holdings;
}

float VendingPlay::Money() {
    return EarningController::Instance()->Money();
}

const ItemDataSO& VendingPlay::Goods(int index) {
    return ItemController::Instance()->Library().items.at(index);
}

// The street must be loaded; fetch the machine again after a `Launch`.
VendingMachineModel& VendingPlay::Machine() {
    return *AreaController::Instance()->FindArea(STREET)->allMachines.front();
}

}  // namespace game::vending
