/*
 * Ties the tightener to the progress bar and the mini-game flow: Setup resets the one and shows
 * the other, progress events fill the bar, and the completion event ends the current game.
 */
#include "vending/minigames/wrench_tightening_mini_game.h"

#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/wrench/wrench_tightener.h"

namespace game::vending {
namespace {

/// Progress is reported before each turn, so the last report falls just short of 1.
constexpr float AS_GOOD_AS_DONE = 0.99f;

}  // namespace

void WrenchTighteningMiniGame::Setup() {
    wrenchTightener->Initialize();
    progressBar->Show();
}

void WrenchTighteningMiniGame::EndGame() {
    MiniGameBase::EndGame();
    progressBar->Hide();
}

void WrenchTighteningMiniGame::OnCreate() {
    wrenchTightener->OnTightenComplete.Subscribe(this, &WrenchTighteningMiniGame::OnMiniGameCompleted);
    wrenchTightener->OnProgressUpdated.Subscribe(this, &WrenchTighteningMiniGame::UpdateProgressBar);
}

void WrenchTighteningMiniGame::UpdateProgressBar(float progress) {
    // The bar counts in percent, so 0.5 fills it to 50. With the tightener's default settings the
    // last step is about 3 degrees of 540, so the last report is at least 0.994 and shows as 100.
    progressBar->UpdateFillAmount(100 * (progress >= AS_GOOD_AS_DONE ? 1 : progress));
}

void WrenchTighteningMiniGame::OnMiniGameCompleted() {
    Log::Info("[MiniGame] WrenchTightening Complete!");
    MiniGameController::Instance()->CompleteCurrentMiniGame();
}

}  // namespace game::vending
