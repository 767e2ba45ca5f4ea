/*
 * Runs the menu of one machine at a time, with targetMachine serving both as the machine shown and
 * as the open flag. OnOpen fills the panel from the machine's storage, ownership and conditions,
 * and the button handlers then act on the target. Opening the map or starting a mini-game closes
 * the menu through the same OnClose that the toggle uses.
 */
#include "vending/ui/machine_panels/machine_info_controller.h"

#include "engine/ui/button.h"
#include "vending/core/screens/map_controller.h"
#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/upgrades/machine_upgrade_controller.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/money_collect_mini_game.h"
#include "vending/ui/machine_panels/machine_info_panel.h"

namespace game::vending {

void MachineInfoController::OnOpen(MachineBaseModel& machine) {
    if (targetMachine == &machine) {
        OnClose();
        return;
    }
    // Tested after the toggle, so an open menu can still be closed while one of these is up. A
    // refusal leaves the current target unchanged.
    if (MachineUpgradeController::Instance()->IsPanelOpen() || MachineUnlockController::Instance()->IsPanelOpen() ||
        MiniGameController::Instance()->IsMiniGameActive()) {
        return;
    }
    targetMachine = machine;
    machineInfoPanel->UpdatePanel(machine.StorageModel().StoredMoney());
    machineInfoPanel->FollowTarget(&machine.Object());
    machineInfoPanel->Show();
    const bool isBought = machine.OwnershipModel().IsPurchased();
    machineInfoPanel->SetUpgradeButtonsVisibility(isBought, !isBought);
    machineInfoPanel->SetMachineToBuyToUpgrade(machine);
    // Needs targetMachine to be set, and follows the upgrade buttons because it ends in the height
    // calculation, which counts what is active at that moment.
    SetupMiniGameButtons();
}

void MachineInfoController::OnClose() {
    targetMachine = nullptr;
    machineInfoPanel->Hide({}, true);
}

void MachineInfoController::OnCollect() {
    if (!targetMachine || targetMachine->StorageModel().StoredMoney() <= 0) return;
    MiniGameController& games = *MiniGameController::Instance();
    if (auto* game = dynamic_cast<MoneyCollectMiniGame*>(games.GetMiniGame(MiniGameType::MoneyCollect))) {
        // The amount and the machine are read before the start, since OnMiniGameStarted runs
        // OnClose, which clears targetMachine.
        game->Setup(targetMachine->StorageModel().StoredMoney(), targetMachine);
    }
    games.StartMiniGame(MiniGameType::MoneyCollect);
    // Changes only the figure shown and disables the collect button; the stored money is not
    // touched here.
    machineInfoPanel->UpdatePanel(0);
    OnClose();
}

void MachineInfoController::OnUpgrade() {
    if (targetMachine) targetMachine->UpgradeModel().TryUpgrade();
}

void MachineInfoController::OnCreate() {
    machineInfoPanel->collectButton->OnClick.Subscribe(this, &MachineInfoController::OnCollect);
    machineInfoPanel->upgradeButton->OnClick.Subscribe(this, &MachineInfoController::OnUpgrade);
}

void MachineInfoController::OnEnable() {
    MapController::Instance()->OnMapOpened.Subscribe(this, &MachineInfoController::OnClose);
    MiniGameController::Instance()->OnMiniGameStarted.Subscribe(this, &MachineInfoController::OnClose);
}

void MachineInfoController::OnDisable() {
    if (auto* map = MapController::Instance()) map->OnMapOpened.Unsubscribe(this);
    if (auto* games = MiniGameController::Instance()) games->OnMiniGameStarted.Unsubscribe(this);
}

// A condition that the machine lacks yields null and hides its button. The states are read once
// per opening, so a change while the menu is up does not alter the buttons.
void MachineInfoController::SetupMiniGameButtons() {
    const MachineConditionModel& conditions = targetMachine->ConditionModel();
    const auto* dirt = conditions.GetCondition<MachineCleanliness>();
    const auto* wear = conditions.GetCondition<MachineDurability>();
    const auto* graffiti = conditions.GetCondition<MachineGraffiti>();
    machineInfoPanel->SetActionButtons(dirt && dirt->IsDirty(), wear && wear->IsBroken(),
                                       graffiti && graffiti->HasGraffiti(), *targetMachine);
}

}  // namespace game::vending
