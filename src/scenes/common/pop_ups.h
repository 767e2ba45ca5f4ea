#pragma once

#include "common/core/boot/game_assets.h"

namespace game {

/// The scene's registry of pop-up templates, holding all that are common to both games.
GameAssets& AddGameAssets();

GameObject& MakeWorldTooltip();
GameObject& MakeActionPopUp();
GameObject& MakeTestPiece();

}  // namespace game
