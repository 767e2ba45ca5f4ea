/*
 * Fills the upgrade screen with tiles: toggles for upgrades on sale, fixed tiles for owned ones. A
 * click on a toggle reports the upgrade and its new state to the caller. The tiles add nothing up,
 * and the total shown is what UpdateTotalCost was last given.
 */
#include "vending/ui/machine_panels/machine_upgrade_panel.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "vending/ui/money_color_indicator.h"
#include "vending/ui/tooltips/city_tooltips.h"

namespace game::vending {

void UpgradeButtonModel::Setup(const MachineUpgradeDataSO& data, bool isSelectable, UpgradeToggleCallback onToggle) {
    // Only the address is kept, so the data has to outlive the tile.
    upgradeData = &data;
    onToggleCallback = std::move(onToggle);
    icon->SetSprite(data.icon);
    nameText->SetText(T(data.upgradeName));
    costText->SetText(Format("${0}", data.cost));
    costIndicator->SetRequiredAmount(static_cast<float>(data.cost), false);
    tooltipProvider->SetUpgradeType(data.type);

    // An owned tile counts as selected from the start, so its outline shows, while its price is
    // hidden and its clicks are off.
    isSelected = !isSelectable;
    SetActive(selectionOutline, isSelected);
    SetActive(costText, isSelectable);
    clickButton->SetInteractable(isSelectable);
    if (isSelectable) {
        clickButton->OnClick.Subscribe(this, &UpgradeButtonModel::ToggleSelection);
    } else {
        selectionOutline->SetColor(colors::WHITE);
    }
}

void UpgradeButtonModel::ToggleSelection() {
    // Flipped before the callback, so the first click reports true and the second false.
    isSelected = !isSelected;
    SetActive(selectionOutline, isSelected);
    if (onToggleCallback) onToggleCallback(*upgradeData, isSelected);
}

void MachineUpgradePanel::Initialize(const UpgradeList& available, const UpgradeList& owned,
                                     const UpgradeToggleCallback& onToggle) {
    // Old tiles go first, or a second call would add to them. The total returns to 0, since each
    // new toggle starts unselected.
    Clear();
    for (const MachineUpgradeDataSO* upgrade : available) AddButton(*availableUpgrades).Setup(*upgrade, true, onToggle);
    for (const MachineUpgradeDataSO* upgrade : owned) AddButton(*ownedUpgrades).Setup(*upgrade, false, {});
}

void MachineUpgradePanel::UpdateTotalCost(int cost) {
    totalCostText->SetText(Format("${0}", cost));
    totalCostIndicator->SetRequiredAmount(static_cast<float>(cost), false);
}

void MachineUpgradePanel::Clear() {
    availableUpgrades->DestroyChildren();
    ownedUpgrades->DestroyChildren();
    UpdateTotalCost(0);
}

UpgradeButtonModel& MachineUpgradePanel::AddButton(GameObject& container) {
    return *Instantiate(upgradeButtonPrefab, &container).GetComponent<UpgradeButtonModel>();
}

}  // namespace game::vending
