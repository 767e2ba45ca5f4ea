#pragma once

#include "scenes/restaurant/game_scene.h"

namespace game {

/// After the pause manager and the game canvas. With the button that opens it, for players without an Escape key.
void BuildPauseMenu(Stage& stage);

}  // namespace game
