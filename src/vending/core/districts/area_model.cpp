/*
 * Keeps a district's list of unlocked machines and runs the sale over it. The sale goes from
 * district to machine to slot, and each filled slot passes two tests: the price must be within the
 * district's limit, and then a random roll must not exceed the sell chance. Both the limit and the
 * chance come from EconomyController.
 */
#include "vending/core/districts/area_model.h"

#include "vending/core/districts/area_data.h"
#include "vending/core/economy_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/slot_model.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/trade/item_model.h"
#include "vending/trade/sales_tracker_controller.h"

namespace game::vending {

void AreaModel::AddMachine(VendingMachineModel& machine) {
    AddUnique(unlockedMachines, &machine);
}

void AreaModel::RemoveMachine(VendingMachineModel& machine) {
    // Does nothing for a machine that is not in the list.
    std::erase(unlockedMachines, &machine);
}

void AreaModel::SellRandomItems(const AreaDataSO& data) {
    for (VendingMachineModel* machine : unlockedMachines) SellItemFromMachine(*machine, data);
}

void AreaModel::SellItemFromMachine(VendingMachineModel& machine, const AreaDataSO& data) {
    // A local list of the slots that were filled at the start, so emptying a slot during the loop
    // below does not disturb the iteration.
    const std::vector<SlotModel*> slots = machine.GetFilledSlots();
    if (slots.empty()) return;
    const AreaBalanceSO* balance = EconomyController::Instance()->GetBalanceData(areaType);
    if (!balance) {
        Log::Warning("No balance data found for area {0}", areaType);
        return;
    }
    for (SlotModel* slot : slots) OfferItem(*slot, data, *balance);
}

void AreaModel::OfferItem(SlotModel& slot, const AreaDataSO& data, const AreaBalanceSO& balance) {
    const EconomyController& economy = *EconomyController::Instance();
    MachineBaseModel& machine = *slot.GetOwnerMachine();
    ItemModel& item = *slot.GetCurrentItem();
    const ItemDataSO& goods = item.ItemData();
    const float price = item.GetPrice();
    // The hard limit must be tested apart from the roll, since the chance alone can stay above 0
    // for a price beyond it. At a base price of 2.00 and a tolerance of 1.2, a price of 2.50 is
    // over the limit of 2.40 and gets no roll.
    if (!economy.CanItemBeSold(goods, price, areaType)) return;

    const float chance = economy.CalculateSellChance(goods, price, data, balance, machine.UpgradeModel().SellChance(),
                                                     item.IsInWrongStorage(machine));
    // With a chance of 0.65, a roll of 0.70 leaves the item in its slot and a roll of 0.65 still
    // sells it.
    if (Random::Value() > chance) {
        Log::Info("[Economy] SKIPPED: {0} in {1} (Chance: {2:P0})", goods.name, areaType, chance);
        return;
    }
    item.OnSold();
    machine.StorageModel().AddMoney(price);
    slot.RemoveItem();
    SalesTrackerController::Instance()->RegisterSale(areaType, goods.id, price, item.GetBuyPrice());
    Log::Info("[Economy] SOLD: {0} for ${1} in {2} (Chance: {3:P0})", goods.name, price, areaType, chance);
}

}  // namespace game::vending
