#pragma once

#include "scenes/restaurant/game_scene.h"

namespace game {

/// The tutorial's manager, with its steps, its panel and its marker.
void BuildTutorial(Stage& stage);

}  // namespace game
