/*
 * Runs a round with a random number of bolts and merges their separate progress into one bar.
 * Setup picks the number and resets the mountings, and StartGame opens the first; from there each
 * finished mounting calls GoToNextBolt, which ends the game after the last. Setup has to come
 * first, because with an empty mountProgress StartGame would complete the game at once.
 */
#include "vending/minigames/screwdrive_mini_game.h"

#include <numeric>

#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/screwdriver/screw_drive_mounting.h"
#include "vending/minigames/screwdriver/screw_drive_target_tracker.h"

namespace game::vending {

void ScrewdriveMiniGame::Setup() {
    const int count = Random::Range(minBoltCount, maxBoltCount + 1);
    activeMountIndex = -1;
    mountProgress.assign(count, 0);

    std::vector<Ref<ScrewDriveBoltTarget>> bolts;
    for (int index = 0; index < Count(mountingList); ++index) {
        // The unused ones too, so that each takes its bed back and hides it.
        ScrewDriveMounting& mounting = *mountingList[index];
        mounting.Initialize();
        mounting.Object().SetActive(index < count);
        if (index < count) bolts.push_back(mounting.boltTarget);
    }
    tracker->Initialize(std::move(bolts));
}

void ScrewdriveMiniGame::StartGame() {
    MiniGameBase::StartGame();
    GoToNextBolt();
    progressBar->Show();
}

void ScrewdriveMiniGame::EndGame() {
    MiniGameBase::EndGame();
    progressBar->Hide();
}

void ScrewdriveMiniGame::OnCreate() {
    for (int index = 0; index < Count(mountingList); ++index) {
        ScrewDriveMounting& mounting = *mountingList[index];
        mounting.OnMountComplete.Subscribe(this, &ScrewdriveMiniGame::GoToNextBolt);
        mounting.OnProgressUpdated.Subscribe(this, [this, index](float value) { HandleProgressUpdate(index, value); });
    }
}

// Counts finished bolts, whichever they are: with two bolts the index goes from -1 to 0 at the
// start, to 1 after the first and to 2, the end, after the second.
void ScrewdriveMiniGame::GoToNextBolt() {
    if (++activeMountIndex >= Count(mountProgress)) {
        Log::Info("[MiniGame] All bolts complete!");
        MiniGameController::Instance()->CompleteCurrentMiniGame();
        return;
    }
    for (int index = 0; index < Count(mountingList); ++index) {
        mountingList[index]->SetInteractable(index == activeMountIndex);
    }
}

// The bar shows the mean in percent: of three bolts, one done and one halfway give 100 * 1.5 / 3 =
// 50.
void ScrewdriveMiniGame::HandleProgressUpdate(int index, float progress) {
    mountProgress[index] = progress;
    const float sum = std::accumulate(mountProgress.begin(), mountProgress.end(), 0.f);
    progressBar->UpdateFillAmount(100 * sum / static_cast<float>(mountProgress.size()));
}

}  // namespace game::vending
