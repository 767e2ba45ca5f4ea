/*
 * Keeps two corner labels in step with the day and the balance. Each component subscribes when
 * enabled, shows the current value at once and unsubscribes when disabled, and both send their
 * text through the same pulse.
 */
#include "vending/core/screens/status_labels.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/label.h"
#include "vending/core/actions.h"
#include "vending/core/day_controller.h"
#include "vending/core/earning_controller.h"

namespace game::vending {
namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_DURATION = 0.15f;

/// The text changes at the top of the pulse.
void PulseTo(Label& label, std::string text) {
    // The callback owns the text, since it is needed 0.15 seconds after this call has returned. Up
    // and down together take 0.3 seconds.
    TweenScale(label.Object(), PULSE_SCALE, PULSE_DURATION).OnComplete(&label, [&label, text = std::move(text)] {
        label.SetText(text);
        TweenScale(label.Object(), 1, PULSE_DURATION);
    });
}

}  // namespace

void DayUIUpdater::OnEnable() {
    DayActions::OnDayChanged.Subscribe(this, &DayUIUpdater::UpdateDayText);
    // The event reports changes, so a label enabled between two of them has to fetch the value
    // itself.
    UpdateDayText(DayController::Instance()->CurrentDay());
}

void DayUIUpdater::OnDisable() {
    DayActions::OnDayChanged.Unsubscribe(this);
}

void DayUIUpdater::UpdateDayText(int day) {
    PulseTo(*dayText, Format(T("Day \n{0}"), day));
}

void MoneyUIUpdater::OnEnable() {
    EarningActions::OnMoneyChanged.Subscribe(this, &MoneyUIUpdater::UpdateMoneyText);
    UpdateMoneyText(EarningController::Instance()->Money());
}

void MoneyUIUpdater::OnDisable() {
    EarningActions::OnMoneyChanged.Unsubscribe(this);
}

void MoneyUIUpdater::UpdateMoneyText(float money) {
    // Two decimals are kept: 3.5 is shown as $3.50.
    PulseTo(*moneyText, Format("${0:F2}", money));
}

}  // namespace game::vending
