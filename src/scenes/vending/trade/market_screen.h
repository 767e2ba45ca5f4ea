#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The day's offers on the left, the cart on the right.
void BuildMarketScreen(const City& city);

}  // namespace game::vending
