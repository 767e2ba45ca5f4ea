/*
 * Passes the clicks of the pause panel on to the GameManager, the settings object and the
 * application. The panel hides itself once its buttons are bound.
 */
#include "restaurant/frontend/pause_menu_ui.h"

#include "engine/application.h"
#include "engine/ui/button.h"
#include "restaurant/core/game_manager.h"

namespace game {

void PauseMenuUI::OnStart() {
    if (resumeButton) resumeButton->OnClick.Subscribe(this, &PauseMenuUI::OnResumeClicked);
    if (settingsButton) settingsButton->OnClick.Subscribe(this, &PauseMenuUI::OnSettingsClicked);
    if (mainMenuButton) mainMenuButton->OnClick.Subscribe(this, &PauseMenuUI::OnMainMenuClicked);
    if (quitButton) quitButton->OnClick.Subscribe(this, &PauseMenuUI::OnQuitClicked);
    // Comes last, and the object has to begin active for OnStart to run and bind the buttons at
    // all.
    Object().SetActive(false);
}

void PauseMenuUI::OnResumeClicked() {
    if (auto* game = GameManager::Instance()) game->ResumeGame();
}

void PauseMenuUI::OnSettingsClicked() {
    if (settingsPanel) settingsPanel->SetActive(!settingsPanel->IsActiveSelf());
}

void PauseMenuUI::OnMainMenuClicked() {
    // The time scale outlives a scene, so it is restored even without a GameManager.
    Time::SetScale(1);
    if (auto* game = GameManager::Instance()) game->GoToMainMenu();
}

void PauseMenuUI::OnQuitClicked() {
    Application::Quit();
}

}  // namespace game
