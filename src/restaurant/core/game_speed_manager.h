#pragma once

#include "common/core/prelude.h"

namespace game {

/// The targets of four speed buttons, each with an indicator that shows while its speed holds.
class GameSpeedManager : public Component {
public:
    Ref<GameObject> GameSpeedPauseActive;
    Ref<GameObject> GameSpeedPlayActive;
    Ref<GameObject> GameSpeedFastActive;
    Ref<GameObject> GameSpeedFasterActive;

    /// Stops time without pausing the game: looping sounds go on.
    void GameSpeedPause() { SetSpeed(0, GameSpeedPauseActive); }
    void GameSpeedPlay() { SetSpeed(1, GameSpeedPlayActive); }
    void GameSpeedFast() { SetSpeed(4, GameSpeedFastActive); }
    void GameSpeedFaster() { SetSpeed(8, GameSpeedFasterActive); }

private:
    void SetSpeed(float timeScale, Ref<GameObject> shown) {
        Time::SetScale(timeScale);
        for (const auto& indicator :
             {GameSpeedPauseActive, GameSpeedPlayActive, GameSpeedFastActive, GameSpeedFasterActive}) {
            SetActive(indicator, indicator == shown);
        }
    }
};

}  // namespace game
