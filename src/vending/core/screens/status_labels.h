#pragma once

#include "common/core/prelude.h"

namespace game::vending {

/// The day number in the corner of the screen.
class DayUIUpdater : public Component {
public:
    Ref<Label> dayText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateDayText(int day);
};

/// The balance in the corner of the screen.
class MoneyUIUpdater : public Component {
public:
    Ref<Label> moneyText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateMoneyText(float money);
};

}  // namespace game::vending
