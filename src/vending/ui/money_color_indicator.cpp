/*
 * Tints a price by comparing the required amount with the balance, each time a new amount is set
 * and, while enabled, each time the balance changes.
 */
#include "vending/ui/money_color_indicator.h"

#include "common/core/extensions/color_database.h"
#include "engine/ui/label.h"
#include "vending/core/actions.h"
#include "vending/core/earning_controller.h"

namespace game::vending {

void MoneyColorIndicator::SetRequiredAmount(float amount, bool highlightPositiveIfAffordable) {
    requiredAmount = amount;
    highlightPositive = highlightPositiveIfAffordable;
    Refresh();
}

void MoneyColorIndicator::UpdateColor(float currentMoney) {
    const ColorDataLibrary& colors = ColorDatabase::Instance()->Library;
    const Color affordable = highlightPositive ? colors.positive : colors.defaultColor;
    // A balance equal to the price is enough.
    SetTint(priceText, currentMoney >= requiredAmount ? affordable : colors.negative);
}

void MoneyColorIndicator::OnEnable() {
    EarningActions::OnMoneyChanged.Subscribe(this, &MoneyColorIndicator::UpdateColor);
    // Balance changes during the disabled time were not heard, so the colour is brought up to date
    // here.
    Refresh();
}

void MoneyColorIndicator::OnDisable() {
    EarningActions::OnMoneyChanged.Unsubscribe(this);
}

void MoneyColorIndicator::Refresh() {
    UpdateColor(EarningController::Instance()->Money());
}

}  // namespace game::vending
