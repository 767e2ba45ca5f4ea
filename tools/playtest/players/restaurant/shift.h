#pragma once

#include <limits>

#include "driver/driver.h"

namespace playtest {

/// Does the most useful next thing of a working day, in whichever area that is, or nothing when only waiting helps.
/// Guests come first; the bell is left alone while the clean dishes are running out, and while that many guests are
/// already in.
void DoShiftChore(Driver& driver, int mostGuests = std::numeric_limits<int>::max());

}  // namespace playtest
