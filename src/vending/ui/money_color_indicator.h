#pragma once

#include "common/core/prelude.h"
#include "common/core/widgets/ui_element.h"

namespace game::vending {

/// Keeps a price coloured by whether the balance covers it.
class MoneyColorIndicator : public UIElement {
public:
    Ref<Label> priceText;

    void SetRequiredAmount(float amount, bool highlightPositiveIfAffordable);
    void UpdateColor(float currentMoney);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    float requiredAmount = 0;
    bool highlightPositive = false;
};

}  // namespace game::vending
