/*
 * Turns wear into the machine's Broken or Active status. A change of durability ends in
 * CheckBroken, which acts only when threshold and status disagree.
 */
#include "vending/machines/conditions/machine_durability.h"

#include "vending/machines/machine_model.h"

namespace game::vending {

void MachineDurability::AssignMachine(MachineBaseModel& owner) {
    machine = owner;
    CheckBroken();
}

void MachineDurability::SetCurrentDurability(float amount) {
    durability = amount;
    CheckBroken();
}

void MachineDurability::CheckBroken() {
    // Acting on disagreement alone leaves other statuses untouched while the machine works, and
    // logs once per change.
    if (!machine || IsBroken() == (machine->Status() == MachineStatus::Broken)) return;
    machine->SetMachineStatus(IsBroken() ? MachineStatus::Broken : MachineStatus::Active);
    SetActive(brokenVisual, IsBroken());
    Log::Info(IsBroken() ? "[Durability] Machine has broken!" : "[Durability] Machine repaired and is now active!");
}

}  // namespace game::vending
