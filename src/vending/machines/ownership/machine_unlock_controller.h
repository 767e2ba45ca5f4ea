#pragma once

#include "common/core/base/singletons.h"
#include "vending/machines/machine_data.h"

namespace game::vending {

class MachineBaseModel;
class MachineUnlockPanel;

/// The screen on which a machine is rented or bought.
class MachineUnlockController : public Singleton<MachineUnlockController> {
public:
    Ref<MachineUnlockPanel> machineUnlockPanel;
    MachineDataLibrarySO machineDataLibrary;

    bool IsPanelOpen() const { return isPanelOpen; }
    void OnOpen(MachineBaseModel& machine);
    /// For buying a machine that is rented: its make is settled.
    void OpenBuyMode(MachineBaseModel& machine, bool skipSetupCost);
    void OnMachineTypeSelected(MachineType type);
    void OnConfirm();
    void OnClose();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Open(MachineBaseModel& machine, MachineType type, bool buyOnly, bool skipSetupCost);
    void ShowOffers(MachineType type, bool buyOnly);

    Ref<MachineBaseModel> targetMachine;
    MachineType currentSelectedType = MachineType::Blue;
    bool isPanelOpen = false;
};

}  // namespace game::vending
