#pragma once

#include "scenes/restaurant/game_scene.h"

namespace game {

/// The six reward buttons, which show only inside a host, and the button that closes the bar early.
void BuildRewards(Stage& stage);

}  // namespace game
