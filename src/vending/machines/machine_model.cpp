/*
 * Joins a machine's parts and answers questions from their combined state: lock and setup state
 * are held here, slots come from the ownership part, heating and cooling from the upgrade part.
 * Initialize must run before those parts are used, since each reaches the machine through the
 * owner it is given there. Sales income enters through AddMoney, and the end of a day through
 * OnNewDay.
 */
#include "vending/machines/machine_model.h"

#include "vending/core/actions.h"
#include "vending/machines/conditions/machine_condition_model.h"
#include "vending/machines/machine_controller.h"
#include "vending/machines/machine_data.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/ownership/rent_controller.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/trade/item_model.h"

namespace game::vending {

void MachineStorageModel::Initialize(MachineBaseModel& owner) {
    machine = owner;
}

void MachineStorageModel::AddMoney(float amount) {
    // A sale of 2.5 with the upgrade raises OnItemSold and leaves storedMoney alone; without it,
    // 10 in the box becomes 12.5.
    if (machine->UpgradeModel().HasUpgradeType(MachineUpgradeType::AutoMoneyCollect)) {
        MachineActions::Invoke_OnItemSold(amount);
        Log::Info("[AUTO COLLECT] +${0} to player directly.", amount);
    } else {
        storedMoney += amount;
        Log::Info("[MACHINE STORED] +${0} stored in machine.", amount);
    }
}

void MachineBaseModel::Initialize() {
    ownershipModel->Initialize(*this);
    upgradeModel->Initialize(*this);
    storageModel->Initialize(*this);
    // Comes last because it reads the lock state through the owner set above.
    ownershipModel->UpdateLockVisuals();
}

MachineType MachineBaseModel::GetMachineType() const {
    return data ? data->type : MachineType::None;
}

bool MachineBaseModel::NeedsInstallation() const {
    // A spot for sale starts out Locked and Boxed, so Boxed alone is not enough.
    return setupState == MachineSetupState::InSetup || (IsUnlocked() && setupState == MachineSetupState::Boxed);
}

std::span<const Ref<SlotModel>> MachineBaseModel::Slots() const {
    // The layout stays in place when a rental ends, so a locked machine can still have slots.
    if (const MachineSlotContainer* layout = ownershipModel->Slots()) return layout->slots;
    return {};
}

bool MachineBaseModel::CanAcceptItem(const ItemModel& item) const {
    return IsUnlocked() && (!item.NeedCooling() || upgradeModel->HasCooling()) &&
           (!item.NeedHeating() || upgradeModel->HasHeating());
}

void MachineBaseModel::OnEnable() {
    DayActions::OnDayEnded.Subscribe(this, &MachineBaseModel::OnNewDay);
}

void MachineBaseModel::OnDisable() {
    DayActions::OnDayEnded.Unsubscribe(this);
}

void MachineBaseModel::OnNewDay() {
    // A spot that is for sale has nothing to wear out and no record to write.
    if (!RentController::Instance()->IsMachineOwned(*this)) return;
    conditionModel->OnNewDay();
    // Runs after the wear, so that the new day's conditions are the ones saved.
    MachineController::Instance()->SaveAllMachineStates();
}

std::vector<SlotModel*> VendingMachineModel::GetFilledSlots() const {
    std::vector<SlotModel*> filled;
    for (SlotModel* slot : Slots()) {
        if (!slot->IsEmpty()) filled.push_back(slot);
    }
    return filled;
}

}  // namespace game::vending
