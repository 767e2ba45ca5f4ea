#pragma once

#include "driver/driver.h"

namespace playtest {

/// Whether a customer waits for food that is not on its way, and that the kitchen has the means to make.
bool HasKitchenWork();

/// In the kitchen, makes and sends off the dish of the customer who has the least patience left.
void DoKitchenWork(Driver& driver);

}  // namespace playtest
