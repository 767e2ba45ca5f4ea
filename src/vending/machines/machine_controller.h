#pragma once

#include "common/core/base/singletons.h"
#include "vending/machines/machine_model.h"

namespace game::vending {

/// All machines of the city together: restores them, starts the overnight sale and keeps their records current.
class MachineController : public Singleton<MachineController> {
public:
    /// After `RentController`'s, which gives the machines their slots.
    void Initialize() override;

    const MachineList& AllMachines() const;
    /// Of the machines that are rented or bought.
    std::vector<SlotModel*> GetAllSlots() const;
    bool IsLoadingFromSave() const { return isLoadingFromSave; }

    void LoadAllMachineSlots();
    void SaveAllMachineSlots();
    void SaveAllMachineStates();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDayEnded();

    bool isLoadingFromSave = false;
};

}  // namespace game::vending
