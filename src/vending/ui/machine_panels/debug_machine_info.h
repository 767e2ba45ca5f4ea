#pragma once

#include "common/core/base/singletons.h"
#include "vending/ui/following_panel.h"

namespace game::vending {

class MachineBaseModel;

/// For developers: does to a machine at once what would take days.
class Debug_MachineInfoPanel : public FollowingPanel {
public:
    Ref<Button> moneyCollectButton;
    Ref<Button> graffitiButton;
    Ref<Button> lowerCleanlinessButton;
    Ref<Button> breakDurabilityButton;

    void Open(MachineBaseModel& machine);
    void RandomMoneyCollect();
    void ApplyGraffiti();
    void LowerCleanliness();
    void BreakDurability();

private:
    void OnCreate() override;

    Ref<MachineBaseModel> targetMachine;
};

/// Opens that panel on a right click. Players' scenes have none.
class Debug_MachineInfoController : public Singleton<Debug_MachineInfoController> {
public:
    Ref<Debug_MachineInfoPanel> debugPanel;

    bool IsPanelOpen() const { return targetMachine != nullptr; }
    void OnOpen(MachineBaseModel& machine);
    void OnClose();

private:
    Ref<MachineBaseModel> targetMachine;
};

}  // namespace game::vending
