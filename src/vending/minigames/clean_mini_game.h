#pragma once

#include "engine/graphics/sprite.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

class CleanMiniGame : public MiniGameBase {
public:
    void Setup(SpritePtr muddy);
};

}  // namespace game::vending
