#pragma once

#include "common/core/widgets/screen_element.h"
#include "vending/machines/machine_data.h"

namespace game::vending {

class MachineTooltipProvider;
class MoneyColorIndicator;
class RentInfoButtonModel;

/// One make of machine on the purchase screen.
class MachineTypeButtonModel : public UIElement {
public:
    using Callback = std::function<void(MachineType)>;

    Ref<Button> button;
    MachineType machineType = MachineType::None;
    Ref<MachineTooltipProvider> tooltipProvider;

    void SetupButton(Callback onTypeButtonClicked);
    void SetInteractable(bool isInteractable);
};

/// The purchase screen: a make, an offer, and what the two come to.
class MachineUnlockPanel : public ScreenElement {
public:
    Ref<Label> setupCostTitle;
    Ref<Label> setupCostText;
    Ref<Label> totalCostText;
    Ref<MoneyColorIndicator> setupCostIndicator;
    Ref<MoneyColorIndicator> totalCostIndicator;
    std::vector<Ref<MachineTypeButtonModel>> machineTypeButtons;
    std::vector<Ref<RentInfoButtonModel>> rentButtons;  ///< Offers beyond this pool get no button.
    Ref<GameObject> machineTypeSelectedOutline;
    Ref<GameObject> rentAmountSelectedOutline;

    void InitializeButtons(const MachineTypeButtonModel::Callback& onTypeSelected);
    void SetTypeButtonsInteractable(bool isInteractable);
    void SetSelectedTypeOutline(MachineType targetType);

    /// Chooses the offer in the place that was chosen last. With `forceBuyMode` only the purchase can be clicked.
    void InitializeRentButtons(const std::vector<MachineRentData>& rentData, bool forceBuyMode);
    /// Without making it the place to choose next time.
    void ForceSelectRentData(const MachineRentData& rentData);
    const std::optional<MachineRentData>& GetSelectedRentData() const { return currentSelectedRent; }

    void UpdatePanel(int setupCost);
    void SetSkipSetupCost(bool skip);
    int TotalCost() const;

private:
    void HandleRentSelected(const MachineRentData& rentData);
    int FindRentButton(const MachineRentData& rentData) const;
    void UpdateRentingCostDisplay();
    int SetupCharge() const { return skipSetupCost ? 0 : currentSetupCost; }

    std::optional<MachineRentData> currentSelectedRent;
    int currentSelectedRentIndex = 0;
    int currentSetupCost = 0;
    bool skipSetupCost = false;
};

}  // namespace game::vending
