#pragma once

#include "common/core/prelude.h"

namespace game {

/// A small pause panel that talks to the game's state machine and loads no scene. An alternative to `Menu`'s pause
/// role.
class PauseMenuUI : public Component {
public:
    Ref<Button> resumeButton, settingsButton, mainMenuButton, quitButton;
    Ref<GameObject> settingsPanel;

    void OnResumeClicked();
    void OnSettingsClicked();
    void OnMainMenuClicked();
    void OnQuitClicked();

private:
    void OnEnable() override { SetActive(settingsPanel, false); }
    void OnStart() override;
};

}  // namespace game
