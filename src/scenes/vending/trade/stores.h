#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The boxes, and the racks of the market and the warehouse.
void BuildStores(const City& city);

}  // namespace game::vending
