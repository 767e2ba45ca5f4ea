#pragma once

#include "scenes/restaurant/game_scene.h"

namespace game {

/// The camera and its areas, the curtain, and the game canvas with the buttons that lead from place to place.
void BuildAreas(Stage& stage);

}  // namespace game
