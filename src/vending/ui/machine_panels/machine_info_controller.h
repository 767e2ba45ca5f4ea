#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"

namespace game::vending {

class MachineBaseModel;
class MachineInfoPanel;

/// The menu beside a clicked machine, from which it is emptied, upgraded and looked after.
class MachineInfoController : public Singleton<MachineInfoController> {
public:
    Ref<MachineInfoPanel> machineInfoPanel;

    bool IsPanelOpen() const { return targetMachine != nullptr; }
    bool IsShowing(const MachineBaseModel& machine) const { return targetMachine == &machine; }
    /// Closes it when it already shows this machine.
    void OnOpen(MachineBaseModel& machine);
    void OnClose();
    void OnCollect();
    void OnUpgrade();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetupMiniGameButtons();

    Ref<MachineBaseModel> targetMachine;
};

}  // namespace game::vending
