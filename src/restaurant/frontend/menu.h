#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/areas/controls/player_controls.h"
#include "restaurant/persistence/game_difficulty.h"

namespace game {

class ControlSystem;
class ModeSelectPanel;
class SaveSlotsPanel;

/// The main menu and, in the game scene, the pause menu. It leads from one scene to the other.
class Menu : public Component, public StaticInstance<Menu> {
public:
    /// Indices into `Screens`.
    enum Panel { MAIN, PLANETS, CREDITS, SETTINGS, PAUSE, LOADING, SETTLERS, LEADERBOARD, PANEL_COUNT };

    struct Page {
        Ref<GameObject> object;
        std::vector<Ref<GameObject>> firstControls;  ///< The first active one is selected for the keys and the pad.
    };
    /// Buttons that the shoulder keys go round.
    struct TabRow {
        std::vector<Ref<Button>> tabs;
        int active = 0;
    };

    bool isPauseMenu = false;
    bool returnToMainMenu = false;
    bool FixTimeScale = false;
    Ref<GameObject> GameCanvas;  ///< What the pause menu stands in for.
    Ref<ControlSystem> Control;  ///< The scene's, unless set.
    std::array<Page, PANEL_COUNT> Screens;
    TabRow SettingsTabs, GlossaryTabs;
    Ref<Button> DefaultSettingsTab;
    std::vector<Ref<Text>> versionTexts;
    Ref<GameObject> PlayButton, ContinueButton;
    Ref<GameObject> saveFailedNotice;
    Ref<SaveSlotsPanel> saveSlotsPanel;
    Ref<ModeSelectPanel> modeSelectPanel;

    void OpenPanel(int panelId);
    /// One step back; out of the pause menu it resumes the game.
    void OnCancelKey();
    /// -1 for the tab before, 1 for the one after.
    void OnTabChange(int direction);

    void NewGame();
    void Continue();
    void StartNewGame(int slotIndex);
    void QuitGame();

    /// Stays in the game, and says so, when the save fails.
    void SaveAndQuit();
    /// On the pause page, once the menu has started.
    void ShowSaveFailedNotice();
    /// Leaves without saving.
    void MainMenu();
    void GaveUpReturnToMainMenu();
    /// These three delete the active slot.
    void ResetSave();
    void SuccessReturnToMainMenu();
    void GiveUp();

    /// A scene load has begun: the player is leaving this scene.
    bool IsLeaving() const { return isLoadingScene; }

    /// These load the game as it stands, with no reset.
    void Restart() { LeaveFor("Game"); }
    void PlayChosenPlanet() { Restart(); }
    void SelectStage(int stage);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnBoot();
    void HideEverything();
    void OpenSlots(bool forNewGame);
    void ReturnToGame();
    void OnSaveSlotConfirmed(int slotIndex, bool isNewGame);
    void OnModeSelected(GameDifficulty difficulty);
    void OnModeSelectBack() { OpenSlots(true); }
    void LeaveFor(std::string sceneName);
    Routine LoadScene(std::string sceneName);
    Routine ShowSaveFailedAfterBoot();

    PlayerControls playerInputs;
    std::optional<int> activePanel;
    std::optional<int> pendingNewGameSlot;  ///< While the difficulty is being chosen.
    bool isLoadingScene = false;
};

}  // namespace game
