/*
 * Declares the step that adds the buyers' spawner and pictures.
 */
#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

void BuildBuyers(const City& city);

}  // namespace game::vending
