/*
 * Keeps the upgrades of a machine and puts their effects in force. A purchase and a load both come
 * through ApplyUpgrade, which adds the upgrade, raises the sell chance, shows the matching part
 * and then lets the stocked items check their storage again. Initialize must come first, as the
 * other steps reach the machine through the owner it sets.
 */
#include "vending/machines/upgrades/machine_upgrade_model.h"

#include "vending/core/find_by.h"
#include "vending/machines/machine_data.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/slot_model.h"
#include "vending/machines/upgrades/machine_upgrade_controller.h"
#include "vending/trade/item_model.h"

namespace game::vending {

// Null comes back when the make is not listed, when it has no entry for the upgrade, or when the
// entry has no object.
GameObject* MachineUpgradeDataContainer::OnGetUpgrade(MachineType type, MachineUpgradeType upgradeType) const {
    const MachineUpgradeContainer* make = FindBy(container, &MachineUpgradeContainer::machineType, type);
    const MachineUpgradeData* entry = make ? FindBy(make->upgrades, &MachineUpgradeData::type, upgradeType) : nullptr;
    return entry ? entry->upgradeObject.Get() : nullptr;
}

void MachineUpgradeModel::Initialize(MachineBaseModel& owner) {
    machine = owner;
}

void MachineUpgradeModel::SetData(const MachineTypeDataSO& data) {
    // This overwrites the chance, so it belongs before any upgrade is applied; later, it would
    // wipe out the increases while the upgrades stayed owned.
    sellChance = data.baseSellChance;
}

bool MachineUpgradeModel::HasUpgradeType(MachineUpgradeType type) const {
    return FindBy(ownedUpgrades, &MachineUpgradeDataSO::type, type) != nullptr;
}

UpgradeList MachineUpgradeModel::GetAvailableUpgrades() const {
    return Filter(machine->Data()->availableUpgrades, [this](const auto* upgrade) { return !HasUpgrade(*upgrade); });
}

void MachineUpgradeModel::TryUpgrade() {
    if (machine->IsUnlocked()) MachineUpgradeController::Instance()->OnOpen(*machine);
}

void MachineUpgradeModel::ApplyUpgrade(const MachineUpgradeDataSO& upgrade) {
    // Applying an owned upgrade again changes nothing, so its increase counts once.
    if (!AddUnique(ownedUpgrades, &upgrade)) return;
    ApplyUpgradeEffects(upgrade);
    Log::Info("Upgrade Applied: {0}, New SellChance: {1:P0}", upgrade.type, sellChance);
    UpdateSlotWarnings();
}

void MachineUpgradeModel::ApplyUpgradeEffects(const MachineUpgradeDataSO& upgrade) {
    // The increase is added, not multiplied: 0.5 and 0.1 give 0.6, while 0.95 and 0.1 stop at 1.
    if (upgrade.sellChanceIncreaseAmount > 0) sellChance = Clamp01(sellChance + upgrade.sellChanceIncreaseAmount);
    if (upgradeDataContainer) {
        SetActive(upgradeDataContainer->OnGetUpgrade(machine->GetMachineType(), upgrade.type), true);
    }
}

void MachineUpgradeModel::UpdateSlotWarnings() {
    for (const SlotModel* slot : machine->Slots()) {
        if (ItemModel* item = slot->GetCurrentItem()) item->UpdateStorageWarning(*machine);
    }
}

}  // namespace game::vending
