#pragma once

#include "driver/driver.h"

namespace playtest {

/// From the day's summary until the bar opens again.
bool IsEvening();

/// Whether the balance covers the bill and all that tomorrow cannot start without.
bool CanAffordTomorrow();

/// Does the one next thing: confirms the summary, pays the bill, buys what tomorrow needs, restocks, treats the bar to
/// a new tea if there is money to spare, and opens the bar.
void DoEveningErrand(Driver& driver);

}  // namespace playtest
