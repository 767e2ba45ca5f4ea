/*
 * Restores the slots and runtime states of the city's machines at the start and saves them again
 * as the game goes on. The machine list comes from AreaController, and two save controllers handle
 * the records. Slots are loaded before runtime states. Both are saved at the end of a day, the
 * states also after a mini-game.
 */
#include "vending/machines/machine_controller.h"

#include "vending/core/actions.h"
#include "vending/core/districts/area_controller.h"
#include "vending/machines/machine_saves.h"
#include "vending/machines/ownership/rent_controller.h"
#include "vending/machines/slot_model.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

void MachineController::Initialize() {
    LoadAllMachineSlots();
    MachineRuntimeStateSaveController::Instance()->LoadAllRuntimeStates(AllMachines());
}

const MachineList& MachineController::AllMachines() const {
    return AreaController::Instance()->GetAllMachines();
}

std::vector<SlotModel*> MachineController::GetAllSlots() const {
    std::vector<SlotModel*> slots;
    for (MachineBaseModel* machine : AllMachines()) {
        if (!RentController::Instance()->IsMachineOwned(*machine)) continue;
        for (SlotModel* slot : machine->Slots()) slots.push_back(slot);
    }
    return slots;
}

void MachineController::LoadAllMachineSlots() {
    // Raised only around the load, so that IsLoadingFromSave can tell a restore from changes made
    // in play.
    isLoadingFromSave = true;
    MachineSlotSaveController::Instance()->LoadMachineSlots(AllMachines());
    isLoadingFromSave = false;
    SaveAllMachineSlots();
}

void MachineController::SaveAllMachineSlots() {
    // Does nothing when there is no save controller.
    if (auto* table = MachineSlotSaveController::Instance()) table->SaveMachineSlots(AllMachines());
}

void MachineController::SaveAllMachineStates() {
    MachineRuntimeStateSaveController::Instance()->SaveAllRuntimeStates(AllMachines());
}

void MachineController::OnEnable() {
    DayActions::OnDayEnded.Subscribe(this, &MachineController::OnDayEnded);
    MiniGameController::Instance()->OnMiniGameEnded.Subscribe(this, &MachineController::SaveAllMachineStates);
}

void MachineController::OnDisable() {
    DayActions::OnDayEnded.Unsubscribe(this);
    // The singleton may already be gone at shutdown, hence the check.
    if (auto* miniGames = MiniGameController::Instance()) miniGames->OnMiniGameEnded.Unsubscribe(this);
}

void MachineController::OnDayEnded() {
    // The sale comes first so that both saves hold the machines as it left them.
    AreaController::Instance()->SellItemsInEveryArea();
    SaveAllMachineSlots();
    SaveAllMachineStates();
}

}  // namespace game::vending
