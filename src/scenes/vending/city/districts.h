#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The twelve districts with their ground, and the streets' scenery and machines.
void BuildDistricts(const City& city);

}  // namespace game::vending
