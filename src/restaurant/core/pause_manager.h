#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Stops and restarts game time, and tells the music. The game state is none of its business.
class PauseManager : public Component, public StaticInstance<PauseManager> {
public:
    Ref<GameObject> menu;  ///< Its animations are put on real time, so that they play during the pause.

    /// False without a pause manager.
    static bool IsGamePaused() { return instance && instance->paused; }

    bool Paused() const { return paused; }
    void PauseGame();
    void ContinueGame();

private:
    void OnCreate() override;
    void OnStart() override;

    bool paused = false;
};

}  // namespace game
