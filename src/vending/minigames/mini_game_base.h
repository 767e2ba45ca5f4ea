#pragma once

#include "common/core/base/object_model.h"
#include "common/core/prelude.h"
#include "vending/minigames/mini_game_result.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

/// A hands-on task on a machine. Its object is active only while it is played. What it needs to begin comes from a
/// `Setup` of its own, which the starter calls before `MiniGameController::StartMiniGame`.
class MiniGameBase : public ObjectModel {
public:
    Ref<GameObject> mainPanel;
    Ref<GameObject> completedMark;  ///< Shown from the completion until the game closes.
    SoundCue completedSound;

    virtual MiniGameType Type() const = 0;
    /// Runs after `StartGame`.
    virtual void Setup(std::optional<MiniGameResultContext> resultContext) { context = resultContext; }
    /// Shows the play field in the middle of the view.
    virtual void StartGame();
    virtual void EndGame();

    void Complete(float effectiveness);

private:
    std::optional<MiniGameResultContext> context;
};

}  // namespace game::vending
