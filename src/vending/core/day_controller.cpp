/*
 * Announces the saved day at the start, and moves the calendar when a day ends or is reset.
 */
#include "vending/core/day_controller.h"

#include "vending/core/actions.h"

namespace game::vending {

void DayController::OnStart() {
    currentDay = DaySaveController::Instance()->Data.currentDay;
    DayActions::Invoke_OnDayChanged(currentDay);
}

void DayController::EndDayInto(int day) {
    // Advancing from LAST_DAY stays on LAST_DAY, and a start day of 0 would become 1, so the saved
    // day passes Flaw.
    currentDay = std::clamp(day, 1, LAST_DAY);
    DayActions::Invoke_OnDayChanged(currentDay);
    DayActions::Invoke_OnDayEnded();
    DaySaveController::Instance()->SetCurrentDay(currentDay);
}

}  // namespace game::vending
