/*
 * Declares the wear condition of a machine. Days and uses lower the durability and repairs raise
 * it, all through SetCurrentDurability, so that the machine's status is checked after each change.
 */
#pragma once

#include "vending/machines/conditions/condition_settings.h"
#include "vending/machines/conditions/machine_condition_model.h"

namespace game::vending {

/// A machine's wear, from 1 (new) to 0. A broken machine takes no new goods.
class MachineDurability : public MachineConditionBase {
public:
    ConditionDurabilitySettingSO durabilitySettings;
    // Switched together with the status in CheckBroken, not on each change of durability.
    Ref<GameObject> brokenVisual;

    float CurrentDurability() const { return durability; }
    bool IsBroken() const { return durabilitySettings.IsBroken(durability); }
    float GetSellChancePenalty() const override { return durabilitySettings.GetPenalty(durability); }

    void AssignMachine(MachineBaseModel& owner);
    void OnMachineUnlocked(MachineBaseModel& owner) override { AssignMachine(owner); }
    void OnDayPassed() override { Wear(durabilitySettings.GetRandomDailyDecay()); }
    void DecreaseFromUsage() { Wear(durabilitySettings.GetRandomUseDecay()); }
    void DecreaseToBroken() { SetCurrentDurability(0); }
    void Repair(float amount) { SetCurrentDurability(std::min(1.f, durability + amount)); }
    // Stores the amount as given; Wear and Repair keep to the floor of 0 and the cap of 1 before
    // they call it.
    void SetCurrentDurability(float amount);

private:
    void Wear(float amount) { SetCurrentDurability(std::max(0.f, durability - amount)); }
    void CheckBroken();

    // Unset until AssignMachine. Wear before that still counts, and the check made on assigning
    // brings the status up to date.
    Ref<MachineBaseModel> machine;
    float durability = 1;
};

}  // namespace game::vending
