#pragma once

#include "common/core/widgets/screen_element.h"
#include "vending/machines/upgrades/upgrade_data.h"

namespace game::vending {

class MoneyColorIndicator;
class UpgradeTooltipProvider;

using UpgradeToggleCallback = std::function<void(const MachineUpgradeDataSO&, bool isSelected)>;

/// One upgrade on the upgrade screen: a toggle while it is for sale, a marked tile once it is owned.
class UpgradeButtonModel : public UIElement {
public:
    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> costText;
    Ref<MoneyColorIndicator> costIndicator;
    Ref<Image> selectionOutline;
    Ref<Button> clickButton;
    Ref<UpgradeTooltipProvider> tooltipProvider;

    void Setup(const MachineUpgradeDataSO& data, bool isSelectable, UpgradeToggleCallback onToggle);
    void ToggleSelection();

private:
    const MachineUpgradeDataSO* upgradeData = nullptr;
    UpgradeToggleCallback onToggleCallback;
    bool isSelected = false;
};

/// The upgrades that a machine can still get, and those that it has.
class MachineUpgradePanel : public ScreenElement {
public:
    Ref<GameObject> availableUpgrades;
    Ref<GameObject> ownedUpgrades;
    Template upgradeButtonPrefab;
    Ref<Label> totalCostText;
    Ref<MoneyColorIndicator> totalCostIndicator;

    using ScreenElement::Initialize;
    void Initialize(const UpgradeList& available, const UpgradeList& owned, const UpgradeToggleCallback& onToggle);
    void UpdateTotalCost(int cost);
    void Clear();

private:
    UpgradeButtonModel& AddButton(GameObject& container);
};

}  // namespace game::vending
