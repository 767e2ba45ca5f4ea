#pragma once

#include "driver/driver.h"

/// Tidying up at the counter. Each move deals with one thing, and is false when it finds nothing to do.

namespace playtest {

bool CollectMoney(Driver& driver);
bool SendDirtyDishAway(Driver& driver);
/// A few strokes of the cloth over one stain and whatever lies beside it.
bool WipeStain(Driver& driver);

bool HasSeatToTidy();

}  // namespace playtest
