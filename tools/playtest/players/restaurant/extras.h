#pragma once

#include "driver/driver.h"

namespace game {
class Customer;
}

namespace playtest {

/// At the counter, does the next thing towards the tea, soy sauce or wasabi that the customer is asking for. False when
/// they ask for none of these, or when there is nothing to do but wait.
bool WorkOnExtra(Driver& driver, game::Customer& customer);

/// From the root to a full bowl.
void GrindWasabi(Driver& driver);

}  // namespace playtest
