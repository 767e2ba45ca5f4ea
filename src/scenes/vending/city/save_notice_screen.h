#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The sheet that says the saved business could not be read, or cannot be saved.
void BuildSaveNotice(const City& city);

}  // namespace game::vending
