/*
 * Runs the screen for renting or buying, for one machine at a time. Open sets the target and fills
 * the panel, ShowOffers renews the offers when a make is chosen, and OnConfirm takes payment,
 * unlocks and registers the machine, then closes. The target, the selected make and the open flag
 * make up the session, and OnClose resets them together.
 */
#include "vending/machines/ownership/machine_unlock_controller.h"

#include "vending/core/day_controller.h"
#include "vending/core/notices.h"
#include "vending/core/screens/map_controller.h"
#include "vending/logistics/machine_auto_snap.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/ownership/rent_controller.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/ui/machine_panels/machine_info_controller.h"
#include "vending/ui/machine_panels/machine_unlock_panel.h"

namespace game::vending {

void MachineUnlockController::OnOpen(MachineBaseModel& machine) {
    if (MapController::Instance()->IsActive() || MiniGameController::Instance()->IsMiniGameActive()) return;
    // Blue is only the make shown first; the type buttons stay enabled, so the player can switch.
    Open(machine, MachineType::Blue, false, false);
}

void MachineUnlockController::OpenBuyMode(MachineBaseModel& machine, bool skipSetupCost) {
    Open(machine, machine.GetMachineType(), true, skipSetupCost);
}

void MachineUnlockController::OnMachineTypeSelected(MachineType type) {
    ShowOffers(type, false);
}

void MachineUnlockController::OnConfirm() {
    const MachineTypeDataSO* data = machineDataLibrary.GetMachineDataByType(currentSelectedType);
    const std::optional<MachineRentData> offer = machineUnlockPanel->GetSelectedRentData();
    if (!targetMachine || !data || !offer) return;
    // Payment is the last check, so nothing is charged when the machine, its data or a selected
    // offer is missing.
    if (!TryPay(machineUnlockPanel->TotalCost())) {
        Log::Info("Not enough money");
        return;
    }

    const MachineSetupState setup = targetMachine->SetupState();
    // A machine whose rental ended is in None and needs a new box. Another state is kept, so
    // buying a rented machine that is SetupCompleted does not make the player install it again.
    targetMachine->OwnershipModel().Unlock(*data, setup == MachineSetupState::None ? MachineSetupState::Boxed : setup);
    if (offer->IsPurchase()) {
        Log::Info("Machine {0} purchased for ${1}", data->type, offer->Price());
    } else {
        Log::Info("Machine {0} is rented {1} days for ${2}", data->type, offer->dayCount, offer->Price());
    }
    // Follows Unlock because a new save record copies the make and setup state from the machine.
    RentController::Instance()->RentMachine(*targetMachine, offer->dayCount, DayController::Instance()->CurrentDay());
    OnClose();
}

void MachineUnlockController::OnClose() {
    // The map opening also calls this, whether or not the screen is up, so a closed screen must
    // change nothing.
    if (!isPanelOpen) return;
    machineUnlockPanel->Hide({}, true);
    currentSelectedType = MachineType::None;
    targetMachine = nullptr;
    isPanelOpen = false;
    MachineAutoSnapController::Instance()->Show();
}

void MachineUnlockController::OnEnable() {
    MapController::Instance()->OnMapOpened.Subscribe(this, &MachineUnlockController::OnClose);
}

void MachineUnlockController::OnDisable() {
    // The map controller can already be gone when this one is disabled.
    if (auto* map = MapController::Instance()) map->OnMapOpened.Unsubscribe(this);
}

void MachineUnlockController::Open(MachineBaseModel& machine, MachineType type, bool buyOnly, bool skipSetupCost) {
    // A second call while the panel is open is ignored, so the target cannot change before the
    // player confirms.
    if (isPanelOpen || !machineDataLibrary.GetMachineDataByType(type)) return;
    isPanelOpen = true;
    targetMachine = machine;
    machineUnlockPanel->InitializeButtons([this](MachineType chosen) { OnMachineTypeSelected(chosen); });
    machineUnlockPanel->SetTypeButtonsInteractable(!buyOnly);
    machineUnlockPanel->SetSkipSetupCost(skipSetupCost);
    ShowOffers(type, buyOnly);
    ClearNotices();
    machineUnlockPanel->Show();
    MachineInfoController::Instance()->OnClose();
    MachineAutoSnapController::Instance()->Hide();
}

void MachineUnlockController::ShowOffers(MachineType type, bool buyOnly) {
    currentSelectedType = type;
    const MachineTypeDataSO* data = machineDataLibrary.GetMachineDataByType(type);
    if (!data) return;
    const std::vector<MachineRentData> offers = data->Offers();
    machineUnlockPanel->UpdatePanel(data->setupCost);
    machineUnlockPanel->InitializeRentButtons(offers, buyOnly);
    machineUnlockPanel->SetSelectedTypeOutline(type);
    // The last offer is the one selected for buying, so the list must not be empty and its order
    // matters.
    if (buyOnly) machineUnlockPanel->ForceSelectRentData(offers.back());
}

}  // namespace game::vending
