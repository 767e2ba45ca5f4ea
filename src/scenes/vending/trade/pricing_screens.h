#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The menu of a right-clicked unit, and the keypad that it leads to.
void BuildPricingScreens(const City& city);

}  // namespace game::vending
