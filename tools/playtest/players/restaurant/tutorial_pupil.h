#pragma once

#include "driver/driver.h"

namespace playtest {

/// Does the one next thing that the tutorial's panel names, its glow marks or its pulsing arrow points to. False when
/// it asks for nothing just now. Each call looks at the scene afresh, so it goes on from whatever state it finds.
bool FollowTutorial(Driver& driver);

/// Follows the tutorial until the text of that step is up, and has been typed out.
void FollowTutorialTo(Driver& driver, int stepID);

}  // namespace playtest
