/*
 * Passes a machine's events on to its conditions and merges their penalties into one factor for
 * the sell chance. Unlocking and new days reach the conditions in list order. The debug calls look
 * a condition up by type and go through its public methods, so pictures and machine status follow
 * as they do in play.
 */
#include "vending/machines/conditions/machine_condition_model.h"

#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"

namespace game::vending {
namespace {

constexpr float DEBUG_STEP = 0.1f;

}  // namespace

void MachineConditionModel::OnMachineUnlocked(MachineBaseModel& machine) {
    for (MachineConditionBase* condition : conditions) condition->OnMachineUnlocked(machine);
}

void MachineConditionModel::OnNewDay() {
    for (MachineConditionBase* condition : conditions) condition->OnDayPassed();
}

float MachineConditionModel::GetTotalSellChanceMultiplier() const {
    // Starting from 1 leaves the chance unchanged for a machine without conditions.
    float multiplier = 1;
    // Penalties compound instead of adding up: 0.15, 0.2 and 0.35 give 0.85 * 0.8 * 0.65 = 0.442,
    // where a plain sum would leave 0.3.
    for (const MachineConditionBase* condition : conditions) multiplier *= 1 - condition->GetSellChancePenalty();
    return Clamp01(multiplier);
}

void MachineConditionModel::Debug_ApplyGraffiti(SpritePtr sprite) {
    auto* graffiti = GetCondition<MachineGraffiti>();
    if (!graffiti) {
        Log::Warning("MachineGraffiti condition not found.");
        return;
    }
    graffiti->ApplyGraffiti(std::move(sprite));
    Log::Info("[DEBUG] Graffiti applied.");
}

void MachineConditionModel::Debug_RemoveGraffiti() {
    if (auto* graffiti = GetCondition<MachineGraffiti>()) {
        graffiti->RemoveGraffiti();
        Log::Info("[DEBUG] Graffiti removed.");
    }
}

void MachineConditionModel::Debug_DecreaseCleanliness() {
    // At 0 the step is skipped, and the log line with it. From 0.05 a step ends at 0, as Clean
    // clamps.
    if (auto* dirt = GetCondition<MachineCleanliness>(); dirt && dirt->Cleanliness() > 0) {
        dirt->Clean(-DEBUG_STEP);
        Log::Info("[DEBUG] Cleanliness decreased.");
    }
}

void MachineConditionModel::Debug_IncreaseCleanliness() {
    if (auto* dirt = GetCondition<MachineCleanliness>()) {
        dirt->Clean(DEBUG_STEP);
        Log::Info("[DEBUG] Cleanliness increased.");
    }
}

void MachineConditionModel::Debug_DecreaseDurability() {
    if (auto* wear = GetCondition<MachineDurability>()) {
        // Takes a random use decay, by default between 0.01 and 0.02, and not DEBUG_STEP.
        wear->DecreaseFromUsage();
        Log::Info("[DEBUG] Durability decreased.");
    }
}

void MachineConditionModel::Debug_RepairDurability() {
    if (auto* wear = GetCondition<MachineDurability>()) {
        // A step that lifts the value over the threshold also mends the machine: by default 0.3 is
        // broken and 0.4 is active again.
        wear->Repair(DEBUG_STEP);
        Log::Info("[DEBUG] Durability repaired.");
    }
}

}  // namespace game::vending
