#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/areas/controls/player_controls.h"

namespace game {

/// The in-game interface, and the keys that act while it shows: cancel, the speed keys and hiding the interface. The
/// pause menu takes its place, and gives it back.
class GameCanvas : public Component, public StaticInstance<GameCanvas> {
public:
    Ref<GameObject> MenuCanvas;

    /// The cancel control on the screen, for players without an Escape key.
    static void TriggerEscInGameScene();

    /// Closes the recipe book; else leaves a shop for the map; else pauses.
    void OnCancelKey();
    void OnHideUI(bool status);
    void OnSpeedUp() { Time::SetScale(Time::Scale() * 2); }
    void OnSpeedDown() { Time::SetScale(Time::Scale() / 2); }
    void OnSpeedZero() { Time::SetScale(1); }
    void OpenLeaderboardOnGameOverPanel();
    void OpenCreditsOnGameWinPanel();
    /// Pauses on the pause menu, with the notice that the game could not be saved.
    void OpenSaveFailedNotice();
    /// Saves the game in its slot, and opens that notice if a slot is chosen and the save fails: play that went on
    /// after a failed save would be lost with the next one.
    static void SaveOrShowNotice();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenPauseMenu();
    Routine OpenMenuPanel(int panelId);

    PlayerControls playerInputs;
};

}  // namespace game
