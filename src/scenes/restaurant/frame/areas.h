#pragma once

#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/game_scene.h"

namespace game {

/// A button in the top bar with a picture and a word, where the bar has room for it in every area: between the lanterns
/// over the counter, right of the towels over the washing line and left of the pause button. The button that closes
/// the bar early and the one to the city map after closing time take turns there.
Button& AddDayButton(Canvas& canvas, std::string name, SpritePtr icon, const std::string& caption,
                     kit::ButtonStyle style);

/// The camera and its areas, the curtain, and the game canvas with the buttons that lead from place to place.
void BuildAreas(Stage& stage);

}  // namespace game
