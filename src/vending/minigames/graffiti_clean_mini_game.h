#pragma once

#include "engine/graphics/sprite.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

class GraffitiCleanMiniGame : public MiniGameBase {
public:
    void Setup(SpritePtr machine, SpritePtr graffiti);
    SpritePtr GetGraffitiSprite() const;
};

}  // namespace game::vending
