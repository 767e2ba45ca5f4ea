#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The truck, and the button that calls it.
void BuildTruck(const City& city);

}  // namespace game::vending
