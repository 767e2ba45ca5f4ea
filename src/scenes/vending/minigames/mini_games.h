#pragma once

#include "scenes/vending/city.h"

namespace game::vending {

/// The six mini-games, their controller and their close button.
void BuildMiniGames(const City& city);

}  // namespace game::vending
