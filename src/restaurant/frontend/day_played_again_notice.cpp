#include "restaurant/frontend/day_played_again_notice.h"

#include "common/frontend/localization/translate.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {
namespace {

bool IsPauseMenuShown(const PauseManager& pause) {
    return pause.menu && pause.menu->IsActive();
}

}  // namespace

void DayPlayedAgainNotice::OnUpdate() {
    if (const std::optional<int> day = SushiSaveManager::TakeDayPlayedAgain()) {
        Tell(Format(T("The game was closed during day {0}, so that day is played again from its start. The money you "
                      "had then is kept."),
                    *day));
        holdsTheGame = true;
    }
    // Also once the pause menu, opened over it, has been left.
    auto* pause = PauseManager::Instance();
    if (holdsTheGame && pause && !pause->Paused()) pause->PauseGame();
}

void DayPlayedAgainNotice::OnDismissed() {
    if (!std::exchange(holdsTheGame, false)) return;
    auto* pause = PauseManager::Instance();
    // The pause menu keeps the game paused until it is left.
    if (pause && pause->Paused() && !IsPauseMenuShown(*pause)) pause->ContinueGame();
}

}  // namespace game
