#pragma once

#include "scenes/vending/city.h"
#include "scenes/vending/minigames/workshop.h"

namespace game::vending {

/// The machine's money box on the left, the player's collecting box on the right.
MiniGameBase& AddMoneyGame(const City& city, const Workshop& workshop);

}  // namespace game::vending
