#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Stops and restarts game time, and tells the music. The game state is none of its business.
class PauseManager : public Component, public StaticInstance<PauseManager> {
public:
    Ref<GameObject> menu;  ///< Its animations are put on real time, so that they play during the pause.

    /// False without a pause manager.
    static bool IsGamePaused() { return instance && instance->paused; }
    /// Seconds of real time since the engine started, less those that the game has spent paused: for what runs on
    /// whatever the game's speed, as a lesson's glow, yet stands with the rest under the pause menu, so that a game at
    /// rest draws nothing. Real time without a pause manager.
    static double RealNowUnpaused();

    bool Paused() const { return paused; }
    void PauseGame();
    void ContinueGame();

private:
    void OnCreate() override;
    void OnStart() override;

    bool paused = false;
    double pausedAt = 0;   ///< Real time, when the pause under way began.
    double pausedFor = 0;  ///< Real time, in the pauses that have ended.
};

}  // namespace game
