#pragma once

#include "common/core/widgets/progress_bar.h"
#include "vending/minigames/mini_game_base.h"

namespace game::vending {

class WrenchTightener;

/// Installs a new machine: the wrench goes onto the bolt, and the pointer circles it until it is tight.
class WrenchTighteningMiniGame : public MiniGameBase {
public:
    Ref<WrenchTightener> wrenchTightener;
    Ref<ProgressBar> progressBar;

    MiniGameType Type() const override { return MiniGameType::WrenchTightening; }
    using MiniGameBase::Setup;
    void Setup();
    void EndGame() override;

private:
    void OnCreate() override;
    void UpdateProgressBar(float progress);
    void OnMiniGameCompleted();
};

}  // namespace game::vending
