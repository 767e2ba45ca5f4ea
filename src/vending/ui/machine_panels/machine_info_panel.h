#pragma once

#include "vending/ui/following_panel.h"

namespace game::vending {

class MachineBaseModel;

/// Offers to buy a rented machine, since only bought ones can be upgraded.
class BuyToUpgradeButton : public Component {
public:
    Ref<Button> button;

    void SetTargetMachine(MachineBaseModel& machine);
    void OnClicked();

private:
    void OnCreate() override;

    Ref<MachineBaseModel> targetMachine;
};

/// A machine's takings, and a button for each thing that can be done to it now.
class MachineInfoPanel : public FollowingPanel {
public:
    Ref<Button> collectButton;
    Ref<Button> upgradeButton;
    Ref<Label> collectAmountText;
    Ref<BuyToUpgradeButton> buyToUpgradeButton;
    Ref<Button> cleanButton;
    Ref<Button> repairButton;
    Ref<Button> wipeButton;
    Ref<RectTransform> bgPanel;
    Ref<GameObject> buttonMainParent;
    Ref<GameObject> buttonMiniGameParent;
    float buttonHeight = 96;
    float spacingMain = -48;
    float spacingMiniGame = -12;
    float topPadding = 24;
    float bottomPadding = 24;

    void UpdatePanel(float money);
    void SetUpgradeButtonsVisibility(bool canUpgradeDirectly, bool showBuyToUpgrade);
    void SetMachineToBuyToUpgrade(MachineBaseModel& machine) { buyToUpgradeButton->SetTargetMachine(machine); }
    void SetActionButtons(bool showClean, bool showRepair, bool showWipe, MachineBaseModel& machine);

    void OnClick_Clean();
    void OnClick_Repair();
    void OnClick_Wipe();

private:
    void UpdatePanelHeight();

    Ref<MachineBaseModel> currentTarget;
};

}  // namespace game::vending
