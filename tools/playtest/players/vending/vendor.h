#pragma once

#include <ostream>

#include "driver/driver.h"

namespace playtest::vending {

/// Plays a day of a modest business: two machines in Salaryman Central, or in a street that is open already when the
/// permit for it is out of reach, kept full of the day's best bargain. It goes by what it finds and buys only what the
/// money covers, so it can take over any game. A notice that comes up it reads, and presses its OK. Returns the number
/// of units that it bought.
int PlayDay(Driver& play);

/// Prints "day N money M" after each day.
void Autoplay(Driver& play, int days, std::ostream& output);

}  // namespace playtest::vending
