#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"

namespace game::vending {

class MachineBaseModel;

/// One way in which a machine suffers from standing in the street.
class MachineConditionBase : public Component {
public:
    virtual float GetSellChancePenalty() const = 0;
    virtual void OnDayPassed() {}
    /// The machine has been given its make.
    virtual void OnMachineUnlocked(MachineBaseModel& /*machine*/) {}
};

/// The conditions of one machine.
class MachineConditionModel : public Component {
public:
    std::vector<Ref<MachineConditionBase>> conditions;

    template <class Condition>
    Condition* GetCondition() const {
        for (const Ref<MachineConditionBase>& condition : conditions) {
            if (auto* match = dynamic_cast<Condition*>(condition.Get())) return match;
        }
        return nullptr;
    }

    void OnMachineUnlocked(MachineBaseModel& machine);
    void OnNewDay();
    float GetTotalSellChanceMultiplier() const;

    /// For developers. Each does nothing without its condition.
    void Debug_ApplyGraffiti(SpritePtr sprite);
    void Debug_RemoveGraffiti();
    void Debug_DecreaseCleanliness();
    void Debug_IncreaseCleanliness();
    void Debug_DecreaseDurability();
    void Debug_RepairDurability();
};

}  // namespace game::vending
