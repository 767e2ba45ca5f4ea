#pragma once

#include "scenes/restaurant/game_scene.h"

namespace game {

/// Preferences, language, the ledger and the pop-up templates.
void BuildServices();
/// After the city map. The day manager belongs on the returned object.
GameObject& BuildGameManager(Stage& stage);
/// The pause manager, the game canvas's keys, the overlay tooltip and the drawn pointer.
void BuildPointerAndPause(Stage& stage);

}  // namespace game
