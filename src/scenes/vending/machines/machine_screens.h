#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The purchase and upgrade screens with their data, and the menus beside a machine.
void BuildMachineScreens(const City& city);

}  // namespace game::vending
