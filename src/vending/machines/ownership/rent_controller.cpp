/*
 * Keeps the register of held machines and its saved copy in step. RentMachine writes to both; when
 * the day changes, CheckRentExpirations locks the machines whose term is over and removes them
 * from both. At the start, Initialize replays the saved records through RestoreMachine, which
 * registers each machine, unlocks it and adds it to its area. The register is keyed by machine,
 * the saved records by GUID.
 */
#include "vending/machines/ownership/rent_controller.h"

#include "vending/core/actions.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/find_by.h"
#include "vending/machines/machine_saves.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/ownership/machine_unlock_controller.h"

namespace game::vending {
namespace {

void RestoreMachine(const MachineUnlockRecord& record, RentController& rentController) {
    AreaModel* area = AreaController::Instance()->FindArea(record.areaType);
    // A record that cannot be matched is skipped but stays in the save data, and the remaining
    // ones still load.
    if (!area) {
        Log::Warning("[MachineUnlock] Area not found: {0}", record.areaType);
        return;
    }
    VendingMachineModel* machine = FindMachine(area->allMachines, record.machineGUID);
    if (!machine) {
        Log::Warning("[MachineUnlock] Machine not found in area {0} for GUID {1}", record.areaType, record.machineGUID);
        return;
    }
    const auto* data = MachineUnlockController::Instance()->machineDataLibrary.GetMachineDataByType(record.machineType);
    if (!data) return;

    // The record already exists, so this writes the same terms back into it and adds no new one.
    rentController.RentMachine(*machine, record.rentedDuration, record.rentedOnDayIndex);
    // Gives the machine its make, without which it has no slots for saved goods to return to.
    machine->OwnershipModel().Unlock(*data, record.setupState);
    area->AddMachine(*machine);
}

}  // namespace

void RentController::Initialize() {
    MachineUnlockSaveController::Instance()->LoadMachinesIntoGame(*this);
}

void RentController::RentMachine(MachineBaseModel& machine, int rentedDuration, int currentDay) {
    if (IsMachineOwned(machine)) Log::Warning("Machine already rented, overwriting data.");
    // Buying a rented machine comes through here as well, and the new terms replace the old. Mind
    // the order: this method takes duration then day, while the terms and the save call below take
    // day then duration. Both are int, so a swap would compile.
    rentedMachines.Set(machine, {currentDay, rentedDuration});
    MachineUnlockSaveController::Instance()->SetUnlockedMachineData(machine, currentDay, rentedDuration);
}

bool RentController::IsMachinePurchased(const MachineBaseModel& machine) const {
    // The first test guards the second, because GetRentInfo is null for a machine that is not
    // held. Such a machine is neither purchased nor rented.
    return IsMachineOwned(machine) && GetRentInfo(machine)->IsPurchased();
}

bool RentController::IsMachineRentedOnly(const MachineBaseModel& machine) const {
    return IsMachineOwned(machine) && GetRentInfo(machine)->IsRentedOnly();
}

void RentController::OnEnable() {
    DayActions::OnDayChanged.Subscribe(this, &RentController::CheckRentExpirations);
}

void RentController::OnDisable() {
    DayActions::OnDayChanged.Unsubscribe(this);
}

void RentController::CheckRentExpirations(int currentDay) {
    for (MachineBaseModel* machine : rentedMachines.Keys()) {
        if (!GetRentInfo(*machine)->IsExpired(currentDay)) continue;
        LockMachine(*machine);
        rentedMachines.Remove(machine);
        MachineUnlockSaveController::Instance()->RemoveMachine(*machine);
        // The stored money has just been paid out, so its record must go too, or a load after a
        // new rental could bring it back.
        MachineRuntimeStateSaveController::Instance()->RemoveMachine(*machine);
    }
}

void RentController::LockMachine(MachineBaseModel& machine) {
    machine.OwnershipModel().ForceLock();
    Log::Info("Machine {0} rental expired and has been locked.", machine.Name());
}

void MachineUnlockSaveController::SetUnlockedMachineData(const MachineBaseModel& machine, int rentedOnDay,
                                                         int rentedDuration) {
    const MachineRentInfo terms{rentedOnDay, rentedDuration};
    // The pointer is to the base part of the record, so the assignment changes only the day and
    // the duration. Buying after a 7-day rental thus keeps the recorded make, area and setup
    // state.
    if (MachineRentInfo* known = FindRecord(machine)) {
        *known = terms;
    } else {
        Data.unlockedMachines.push_back({terms, machine.GUID(), machine.GetMachineType(),
                                         AreaController::Instance()->CurrentArea(), machine.SetupState()});
    }
    Save();
}

void MachineUnlockSaveController::UpdateMachineSetupState(const MachineBaseModel& machine, MachineSetupState newState) {
    MachineUnlockRecord* record = FindRecord(machine);
    if (!record) {
        Log::Warning("[SetupSave] Could not find unlock record for {0} to update setupState.", machine.GUID());
        return;
    }
    record->setupState = newState;
    Save();
}

void MachineUnlockSaveController::RemoveMachine(const MachineBaseModel& machine) {
    const auto isItsRecord = [&](const MachineUnlockRecord& record) { return record.machineGUID == machine.GUID(); };
    if (std::erase_if(Data.unlockedMachines, isItsRecord)) Save();
}

void MachineUnlockSaveController::LoadMachinesIntoGame(RentController& rentController) {
    // The loop holds a reference into the vector, so nothing called from here may add or erase
    // records.
    for (const MachineUnlockRecord& record : Data.unlockedMachines) RestoreMachine(record, rentController);
}

// Null when the machine has no record. The pointer is good only until records are added or erased.
MachineUnlockRecord* MachineUnlockSaveController::FindRecord(const MachineBaseModel& machine) {
    return FindBy(Data.unlockedMachines, &MachineUnlockRecord::machineGUID, machine.GUID());
}

}  // namespace game::vending
