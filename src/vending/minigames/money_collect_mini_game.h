#pragma once

#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

class MachineBaseModel;

class MoneyCollectMiniGame : public MiniGameBase {
public:
    Ref<MachineBaseModel> targetMachine;
    float targetAmount = 0;

    void ResetAmounts();
};

}  // namespace game::vending
