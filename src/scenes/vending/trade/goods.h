#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The kinds of goods, the units in the world, the inventory and the book of sales.
void BuildGoods(const City& city);

}  // namespace game::vending
