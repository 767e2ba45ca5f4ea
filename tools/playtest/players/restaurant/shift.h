#pragma once

#include "driver/driver.h"

namespace playtest {

/// Does the most useful next thing of a working day, in whichever area that is, or nothing when only waiting helps.
/// Guests come first; the bell is left alone while the clean dishes are running out.
void DoShiftChore(Driver& driver);

}  // namespace playtest
