#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The day and the balance, the buttons that run the day, and the report at its end.
void BuildDayScreens(const City& city);

}  // namespace game::vending
