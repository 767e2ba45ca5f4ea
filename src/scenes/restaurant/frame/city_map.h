#pragma once

#include "scenes/restaurant/game_scene.h"

namespace game {

/// The town with its four destinations, the camera that pans over it, and the day and money above it.
void BuildCityMap(Stage& stage);

}  // namespace game
