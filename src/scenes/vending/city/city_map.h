#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The map with a landmark for each district, and the offer to unlock one.
void BuildCityMap(const City& city);

}  // namespace game::vending
