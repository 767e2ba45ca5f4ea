#include "restaurant/frontend/day_played_again_notice.h"

#include "common/frontend/localization/translate.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {

void DayPlayedAgainNotice::OnUpdate() {
    const std::optional<int> day = SushiSaveManager::TakeDayPlayedAgain();
    if (!day) return;
    Tell(Format(T("The game was closed during day {0}, so that day is played again from its start. The money you had "
                  "then is kept."),
                *day));
    if (auto* pause = PauseManager::Instance(); pause && !pause->Paused()) {
        pause->PauseGame();
        heldTheGame = true;
    }
}

void DayPlayedAgainNotice::OnDismissed() {
    if (!std::exchange(heldTheGame, false)) return;
    auto* pause = PauseManager::Instance();
    // The pause menu, opened over the notice, keeps the game paused until it is left.
    if (pause && pause->Paused() && !(pause->menu && pause->menu->IsActive())) pause->ContinueGame();
}

}  // namespace game
