#pragma once

#include "scenes/vending/minigames/workshop.h"

namespace game::vending {

/// Both show the machine close up, against a tiled wall.
MiniGameBase& AddMudGame(const Workshop& workshop);
MiniGameBase& AddGraffitiGame(const Workshop& workshop);

}  // namespace game::vending
