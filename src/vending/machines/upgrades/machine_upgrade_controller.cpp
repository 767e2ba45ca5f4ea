/*
 * Sells upgrades for one machine at a time and restores the ones bought earlier. Opening the panel
 * fixes the target machine, toggles collect a selection, and confirming pays for it, applies it,
 * records it and closes the panel. The save controller keeps types by machine GUID, and on load it
 * turns them back into upgrade data through the library and applies them to the machines found.
 */
#include "vending/machines/upgrades/machine_upgrade_controller.h"

#include "vending/core/districts/area_controller.h"
#include "vending/core/find_by.h"
#include "vending/core/notices.h"
#include "vending/core/screens/map_controller.h"
#include "vending/logistics/machine_auto_snap.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/ui/machine_panels/machine_info_controller.h"
#include "vending/ui/machine_panels/machine_upgrade_panel.h"

namespace game::vending {
namespace {

/// The money that machines held is back in them by then, before automatic collection could pay it out.
constexpr int LOAD_DELAY_FRAMES = 3;

}  // namespace

void MachineUpgradeSaveController::SaveUpgrades(const std::string& machineGUID,
                                                const std::vector<MachineUpgradeType>& upgrades) {
    // One record per machine: a first purchase creates it, and later ones extend it. The pointer
    // leads into the vector, so it is good only until another record is added.
    MachineUpgradeRecord* record = FindBy(Data.records, &MachineUpgradeRecord::machineGUID, machineGUID);
    if (!record) record = &Data.records.emplace_back(MachineUpgradeRecord{machineGUID, {}});
    for (const MachineUpgradeType type : upgrades) AddUnique(record->ownedUpgrades, type);
    Save();
}

void MachineUpgradeSaveController::LoadAllUpgrades() {
    const MachineUpgradeDataLibrary& library = MachineUpgradeController::Instance()->machineUpgradeLibrary;
    for (const MachineUpgradeRecord& record : Data.records) {
        MachineBaseModel* machine = FindMachine(AreaController::Instance()->GetAllMachines(), record.machineGUID);
        // A record whose machine is not found is passed over but stays in the data, as does a type
        // that the library does not know.
        if (!machine) continue;
        for (const MachineUpgradeType type : record.ownedUpgrades) {
            if (const auto* upgrade = library.GetUpgradeDataByType(type))
                machine->UpgradeModel().ApplyUpgrade(*upgrade);
        }
    }
}

void MachineUpgradeController::Initialize() {
    StartRoutine(LoadDelayed());
}

void MachineUpgradeController::OnOpen(MachineBaseModel& machine) {
    // A second call while the panel is open must not swap the target machine under a selection
    // made for another one.
    if (isPanelOpen || MapController::Instance()->IsActive() || MiniGameController::Instance()->IsMiniGameActive()) {
        return;
    }
    isPanelOpen = true;
    targetMachine = machine;
    const MachineUpgradeModel& upgrades = machine.UpgradeModel();
    // The panel reports each toggle through this callback, which is how the selection here follows
    // what is picked on screen.
    machineUpgradePanel->Initialize(upgrades.GetAvailableUpgrades(), upgrades.GetOwnedUpgrades(),
                                    std::bind_front(&MachineUpgradeController::OnUpgradeToggle, this));
    machineUpgradePanel->Show();
    MachineInfoController::Instance()->OnClose();
    MachineAutoSnapController::Instance()->Hide();
}

void MachineUpgradeController::OnUpgradeToggle(const MachineUpgradeDataSO& upgrade, bool isSelected) {
    if (isSelected) {
        // The selection holds addresses, not copies, so the upgrade data must stay where it is
        // until the panel closes. Adding uniquely keeps a repeated toggle from being charged
        // twice.
        AddUnique(selectedUpgrades, &upgrade);
    } else {
        std::erase(selectedUpgrades, &upgrade);
    }
    machineUpgradePanel->UpdateTotalCost(CalculateTotalSelectedCost());
}

int MachineUpgradeController::CalculateTotalSelectedCost() const {
    int total = 0;
    for (const MachineUpgradeDataSO* upgrade : selectedUpgrades) total += upgrade->cost;
    return total;
}

void MachineUpgradeController::OnConfirm() {
    if (selectedUpgrades.empty()) {
        Log::Info("No upgrades selected.");
        return;
    }
    // The whole selection is one payment: upgrades at 100 and 250 need 350 at once, and with 300
    // none is bought. The panel and the selection then stay as they are, so the player can drop
    // one and confirm again.
    if (!TryPay(CalculateTotalSelectedCost())) {
        Log::Info("Not enough money for upgrades.");
        return;
    }
    std::vector<MachineUpgradeType> types;
    for (const MachineUpgradeDataSO* upgrade : selectedUpgrades) {
        targetMachine->UpgradeModel().ApplyUpgrade(*upgrade);
        types.push_back(upgrade->type);
    }
    // This has to come before OnClose, which clears the target machine whose GUID is needed here.
    MachineUpgradeSaveController::Instance()->SaveUpgrades(targetMachine->GUID(), types);
    OnClose();
}

// Serves both cancelling and the end of a purchase. Clearing the selection keeps it from carrying
// over to the next machine opened.
void MachineUpgradeController::OnClose() {
    machineUpgradePanel->Hide();
    targetMachine = nullptr;
    selectedUpgrades.clear();
    isPanelOpen = false;
    MachineAutoSnapController::Instance()->Show();
}

// Initialize returns at once, so machines have no saved upgrades during the first frames.
Routine MachineUpgradeController::LoadDelayed() {
    for (int frame = 0; frame < LOAD_DELAY_FRAMES; ++frame) co_await NextFrame();
    MachineUpgradeSaveController::Instance()->LoadAllUpgrades();
}

}  // namespace game::vending
