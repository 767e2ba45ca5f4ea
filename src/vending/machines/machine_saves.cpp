/*
 * Copies the goods, money and conditions of machines into flat records and puts them back. Each
 * full save rebuilds its list from the machines passed in, so a machine left out loses its
 * records. Loading finds machines by GUID and skips records that no longer fit. Machines must be
 * unlocked before either load: a make gives them their slot layout, and runtime state is not given
 * to a locked one.
 */
#include "vending/machines/machine_saves.h"

#include <cmath>
#include <limits>

#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"
#include "vending/machines/slot_model.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"

namespace game::vending {
namespace {

SlotModel* FindFreeSlot(const MachineSlotRecord& record, const MachineList& machines) {
    const MachineBaseModel* machine = FindMachine(machines, record.machineGUID);
    if (!machine) {
        Log::Warning("[MachineSlotSave] Machine not found for GUID: {0}", record.machineGUID);
        return nullptr;
    }
    // The span does not check its index, so this test comes first: with 6 slots, index 5 is the
    // last that fits. A machine without a make has no slots, so its records end here.
    if (!HasIndex(machine->Slots(), record.slotIndex)) {
        Log::Warning("[MachineSlotSave] Slot index {0} out of range for machine {1}", record.slotIndex,
                     record.machineGUID);
        return nullptr;
    }
    SlotModel* slot = machine->Slots()[record.slotIndex];
    if (slot->IsEmpty()) return slot;
    Log::Warning("[MachineSlotSave] Slot already occupied: {0}", record.slotIndex);
    return nullptr;
}

MachineRuntimeStateRecord CaptureState(const MachineBaseModel& machine) {
    MachineRuntimeStateRecord record{machine.GUID(), machine.StorageModel().StoredMoney()};
    const MachineConditionModel& conditions = machine.ConditionModel();
    // A condition that the machine lacks leaves the record's default in place.
    if (auto* dirt = conditions.GetCondition<MachineCleanliness>()) record.cleanliness = dirt->Cleanliness();
    if (auto* wear = conditions.GetCondition<MachineDurability>()) record.durability = wear->CurrentDurability();
    if (auto* graffiti = conditions.GetCondition<MachineGraffiti>()) record.hasGraffity = graffiti->HasGraffiti();
    return record;
}

/// A saved value within the bounds that play keeps it in; one outside them was edited or damaged.
float Bounded(float saved, float lowest, float highest) {
    // std::clamp would let NaN through and turn infinity into the upper bound; both give the
    // lowest value instead. With bounds 0 and 1, 1.7 becomes 1 and -0.2 becomes 0.
    return std::isfinite(saved) ? std::clamp(saved, lowest, highest) : lowest;
}

void RestoreState(MachineBaseModel& machine, const MachineRuntimeStateRecord& record) {
    // AddMoney adds to what is there. If the box were not emptied first, loading 40 into one that
    // holds 15 would give 55.
    machine.StorageModel().ClearStoredMoney();
    machine.StorageModel().AddMoney(Bounded(record.storedMoney, 0, std::numeric_limits<float>::max()));
    const MachineConditionModel& conditions = machine.ConditionModel();
    if (auto* dirt = conditions.GetCondition<MachineCleanliness>())
        dirt->SetCurrentCleanliness(Bounded(record.cleanliness, 0, 1));
    if (auto* wear = conditions.GetCondition<MachineDurability>())
        wear->SetCurrentDurability(Bounded(record.durability, 0, 1));
    auto* graffiti = conditions.GetCondition<MachineGraffiti>();
    // Only the flag is saved, so the graffiti may look different after a load. A false flag does
    // not remove graffiti that is already there.
    if (graffiti && record.hasGraffity) graffiti->ApplyRandomGraffiti();
}

}  // namespace

void MachineSlotSaveController::SaveMachineSlots(const MachineList& machines) {
    Data.slots.clear();
    for (const MachineBaseModel* machine : machines) {
        for (int index = 0; index < Count(machine->Slots()); ++index) {
            const ItemModel* item = machine->Slots()[index]->GetCurrentItem();
            // Empty slots leave no record. The saved index keeps the gaps, so items from slots 0
            // and 3 go back to 0 and 3.
            if (!item) continue;
            Data.slots.push_back(
                {machine->GUID(), index, item->ItemData().id, item->GUID(), item->GetPrice(), item->GetBuyPrice()});
        }
    }
    Save();
}

void MachineSlotSaveController::LoadMachineSlots(const MachineList& machines) const {
    for (const MachineSlotRecord& record : Data.slots) {
        SlotModel* slot = FindFreeSlot(record, machines);
        // Spawned only once a slot is found, so a rejected record leaves no stray item behind.
        ItemModel* item = slot ? ItemController::Instance()->SpawnItem(record.itemID) : nullptr;
        if (!item) continue;
        // Prices and the saved GUID are set before the drop, so the slot receives a finished item.
        item->SetBuyPrice(record.buyPrice);
        item->SetItemPrice(record.price);
        item->LoadGUID(record.itemGUID);
        slot->OnDrop(*item);
    }
}

void MachineRuntimeStateSaveController::SaveAllRuntimeStates(const MachineList& machines) {
    Data.records.clear();
    for (const MachineBaseModel* machine : machines) {
        if (machine->IsUnlocked()) Data.records.push_back(CaptureState(*machine));
    }
    Save();
}

void MachineRuntimeStateSaveController::LoadAllRuntimeStates(const MachineList& machines) const {
    for (const MachineRuntimeStateRecord& record : Data.records) {
        MachineBaseModel* machine = FindMachine(machines, record.machineGUID);
        if (machine && machine->IsUnlocked()) RestoreState(*machine, record);
    }
}

void MachineRuntimeStateSaveController::RemoveMachine(const MachineBaseModel& machine) {
    // The number of erased records decides: with none, nothing is written.
    if (std::erase_if(Data.records, [&](const auto& record) { return record.machineGUID == machine.GUID(); })) Save();
}

}  // namespace game::vending
