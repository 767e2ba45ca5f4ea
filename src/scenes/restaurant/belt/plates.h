#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

/// A clean, empty plate of the tier.
Template PlateTemplate(PlateTier tier);

/// The kitchen's four stacks of clean plates, the cheapest on the right.
void BuildPlateStacks();

}  // namespace game
