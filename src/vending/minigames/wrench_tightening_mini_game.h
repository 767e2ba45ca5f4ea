#pragma once

#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

class WrenchTighteningMiniGame : public MiniGameBase {
public:
    void Setup();
};

}  // namespace game::vending
