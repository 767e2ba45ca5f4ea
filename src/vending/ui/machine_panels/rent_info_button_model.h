/*
 * Declares an offer button that holds its own copy of the offer and the tween of its badge.
 */
#pragma once

#include "common/core/widgets/ui_element.h"
#include "vending/machines/machine_data.h"

namespace game::vending {

class MoneyColorIndicator;

/// One offer on the purchase screen. A discount wears a pulsing badge.
class RentInfoButtonModel : public UIElement {
public:
    using Callback = std::function<void(const MachineRentData&)>;

    Ref<Label> dayText;
    Ref<Label> discountedPriceText;
    Ref<MoneyColorIndicator> moneyColorIndicator;
    Ref<GameObject> discountBadgePanel;
    Ref<Label> discountPercentageText;
    Ref<Button> button;

    const MachineRentData& RentData() const { return rentData; }
    void Setup(const MachineRentData& data, Callback onClick);
    void SetInteractable(bool isInteractable);

private:
    // The pulse loops for ever, so it is ended when the button is disabled; the next Setup with a
    // discount starts a new one.
    void OnDisable() override { animation.Kill(); }
    void ShowDiscount();

    MachineRentData rentData;
    Tween animation;
};

}  // namespace game::vending
