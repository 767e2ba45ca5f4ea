#pragma once

#include <map>

#include "common/core/base/singletons.h"
#include "common/core/widgets/screen_element.h"
#include "vending/minigames/mini_game_base.h"

namespace game::vending {

/// What lies over every mini-game: the button that abandons it.
class MiniGamePanel : public ScreenElement {};

/// Runs the hands-on tasks on a machine, one at a time, and takes their results to whoever asked.
class MiniGameController : public Singleton<MiniGameController> {
public:
    /// Seconds for which a finished game stays on the screen.
    static constexpr float END_DELAY = 3;

    Ref<MiniGamePanel> miniGamePanel;
    std::vector<Ref<MiniGameBase>> allMiniGames;
    Event<> OnMiniGameStarted;
    Event<> OnMiniGameEnded;

    /// Also while a finished game is still on the screen.
    bool IsMiniGameActive() const { return isMiniGameActive; }
    /// Null when the scene has none of that type.
    MiniGameBase* GetMiniGame(MiniGameType type) const;

    /// A game that is running ends without a result, even one that has finished and waits for its end.
    void StartMiniGame(MiniGameType type, std::optional<MiniGameResultContext> context = {});
    /// Only the first call for a game delivers its result.
    void CompleteCurrentMiniGame();
    /// Delivers a result.
    void OnMiniGameCompleted(const std::optional<MiniGameResultContext>& context);
    /// Abandons the game, unless it is finished.
    void ButtonCloseMiniGame();

private:
    void OnCreate() override;
    void EndCurrentGame();
    Routine DelayedEndRoutine(float delay);

    std::map<MiniGameType, Ref<MiniGameBase>> miniGameMap;
    Ref<MiniGameBase> currentMiniGame;
    RoutineHandle pendingEnd;
    bool currentMiniGameCompleted = false;
    bool isMiniGameActive = false;
};

}  // namespace game::vending
