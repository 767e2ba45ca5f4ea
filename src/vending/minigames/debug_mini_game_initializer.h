#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"

namespace game::vending {

/// For developers: starts any mini-game without a machine, so that its result goes nowhere.
class Debug_MiniGameInitializer : public Component {
public:
    void StartMoneyCollectMiniGame(float amount);
    void StartCleaningMiniGame(SpritePtr targetObject);
    void StartGraffitiCleanMiniGame(SpritePtr targetObject, SpritePtr graffiti);
    void StartRepairMiniGame();
    void StartWrenchTighteningMiniGame();
    void StartScrewDriverMiniGame();
};

}  // namespace game::vending
