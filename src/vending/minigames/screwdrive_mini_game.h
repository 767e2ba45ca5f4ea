#pragma once

#include "common/core/widgets/progress_bar.h"
#include "vending/minigames/mini_game_base.h"

namespace game::vending {

class ScrewDriveMounting;
class ScrewDriveTargetTracker;

/// A few screws to drive home, in any order. Only the developers' starter offers it.
class ScrewdriveMiniGame : public MiniGameBase {
public:
    Ref<ScrewDriveTargetTracker> tracker;
    Ref<ProgressBar> progressBar;
    std::vector<Ref<ScrewDriveMounting>> mountingList;  ///< At least `maxBoltCount` of them.
    int minBoltCount = 1;
    int maxBoltCount = 3;

    MiniGameType Type() const override { return MiniGameType::Screwdriver; }
    using MiniGameBase::Setup;
    void Setup();
    void StartGame() override;
    void EndGame() override;

private:
    void OnCreate() override;
    void GoToNextBolt();
    void HandleProgressUpdate(int index, float progress);

    int activeMountIndex = -1;
    std::vector<float> mountProgress;  ///< One for each bolt of this run.
};

}  // namespace game::vending
