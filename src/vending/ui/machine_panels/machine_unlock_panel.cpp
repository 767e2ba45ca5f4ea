/*
 * Shows the makes and offers on the purchase screen and keeps the total up to date. A click on an
 * offer, or a fresh list of offers, goes through HandleRentSelected, which remembers the place and
 * calls ForceSelectRentData to store the offer, redraw the total and move the outline. The setup
 * cost comes in through UpdatePanel and is kept even while it is waived.
 */
#include "vending/ui/machine_panels/machine_unlock_panel.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "vending/core/find_by.h"
#include "vending/ui/machine_panels/rent_info_button_model.h"
#include "vending/ui/money_color_indicator.h"
#include "vending/ui/tooltips/city_tooltips.h"

namespace game::vending {
namespace {

constexpr float SETUP_FONT_SIZE = 36;
constexpr float WAIVED_FONT_SIZE = 24;

// One outline object serves a whole row of buttons by being moved under the chosen one. Null hides
// it and leaves it under its old parent.
void MoveOutline(GameObject& outline, const Component* button) {
    outline.SetActive(button != nullptr);
    if (!button) return;
    outline.SetParent(&button->Object(), Space::Local);
    outline.SetLocalPosition({});
}

}  // namespace

void MachineTypeButtonModel::SetupButton(Callback onTypeButtonClicked) {
    // Removes the earlier handler, so that repeated setup does not make one click call back
    // several times.
    button->OnClick.Unsubscribe(this);
    button->OnClick.Subscribe(this, std::bind_front(std::move(onTypeButtonClicked), machineType));
    tooltipProvider->SetMachineType(machineType);
}

void MachineTypeButtonModel::SetInteractable(bool isInteractable) {
    button->SetInteractable(isInteractable);
}

void MachineUnlockPanel::InitializeButtons(const MachineTypeButtonModel::Callback& onTypeSelected) {
    for (MachineTypeButtonModel* button : machineTypeButtons) button->SetupButton(onTypeSelected);
}

void MachineUnlockPanel::SetTypeButtonsInteractable(bool isInteractable) {
    for (MachineTypeButtonModel* button : machineTypeButtons) button->SetInteractable(isInteractable);
}

void MachineUnlockPanel::SetSelectedTypeOutline(MachineType targetType) {
    const auto* button = FindBy(machineTypeButtons, &MachineTypeButtonModel::machineType, targetType);
    MoveOutline(*machineTypeSelectedOutline, button ? button->Get() : nullptr);
}

void MachineUnlockPanel::InitializeRentButtons(const std::vector<MachineRentData>& rentData, bool forceBuyMode) {
    for (int index = 0; index < Count(rentButtons); ++index) {
        RentInfoButtonModel& button = *rentButtons[index];
        // Offers and buttons are paired by place, and buttons left over are hidden.
        button.SetActive(HasIndex(rentData, index));
        if (!HasIndex(rentData, index)) continue;
        button.Setup(rentData[index], std::bind_front(&MachineUnlockPanel::HandleRentSelected, this));
        button.SetInteractable(!forceBuyMode || rentData[index].IsPurchase());
    }
    // A remembered place beyond the new list falls back to the first: place 3 with two offers
    // becomes 0. The list needs at least one offer, as one is selected in any case.
    if (!HasIndex(rentData, currentSelectedRentIndex)) currentSelectedRentIndex = 0;
    HandleRentSelected(rentData[currentSelectedRentIndex]);
}

void MachineUnlockPanel::ForceSelectRentData(const MachineRentData& rentData) {
    currentSelectedRent = rentData;
    UpdateRentingCostDisplay();
    const int index = FindRentButton(rentData);
    MoveOutline(*rentAmountSelectedOutline, index < 0 ? nullptr : rentButtons[index].Get());
    // Set after the move, since the index counts within the new parent.
    rentAmountSelectedOutline->SetSiblingIndex(1);
}

void MachineUnlockPanel::UpdatePanel(int setupCost) {
    currentSetupCost = setupCost;
    setupCostText->SetText(skipSetupCost ? T("$0 (Already Installed)") : Format("${0}", setupCost));
    // SetupCharge is 0 during a waiver, so the indicator then asks for nothing, while
    // currentSetupCost keeps the real sum for when the waiver ends.
    setupCostIndicator->SetRequiredAmount(static_cast<float>(SetupCharge()), false);
    const float fontSize = skipSetupCost ? WAIVED_FONT_SIZE : SETUP_FONT_SIZE;
    setupCostText->SetFontSize(fontSize);
    setupCostTitle->SetFontSize(fontSize);
    UpdateRentingCostDisplay();
}

void MachineUnlockPanel::SetSkipSetupCost(bool skip) {
    skipSetupCost = skip;
    UpdatePanel(currentSetupCost);
}

// Without a chosen offer the total is 0, whatever the setup cost. An offer of 50 with a setup cost
// of 120 gives 170, or 50 when the setup is waived.
int MachineUnlockPanel::TotalCost() const {
    return currentSelectedRent ? currentSelectedRent->Price() + SetupCharge() : 0;
}

void MachineUnlockPanel::HandleRentSelected(const MachineRentData& rentData) {
    if (const int index = FindRentButton(rentData); index >= 0) currentSelectedRentIndex = index;
    ForceSelectRentData(rentData);
}

// Compares by value, so of two equal offers the first button wins.
int MachineUnlockPanel::FindRentButton(const MachineRentData& rentData) const {
    for (int index = 0; index < Count(rentButtons); ++index) {
        if (rentButtons[index]->RentData() == rentData) return index;
    }
    return -1;
}

void MachineUnlockPanel::UpdateRentingCostDisplay() {
    totalCostText->SetText(Format(T("Total Cost: ${0}"), TotalCost()));
    totalCostIndicator->SetRequiredAmount(static_cast<float>(TotalCost()), false);
}

}  // namespace game::vending
