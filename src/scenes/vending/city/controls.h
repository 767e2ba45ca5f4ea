#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// What the pointer can take, what collides with what, and how the camera is steered.
void BuildControls(const City& city);

}  // namespace game::vending
