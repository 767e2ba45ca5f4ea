#pragma once

#include "common/core/prelude.h"
#include "restaurant/persistence/game_difficulty.h"

namespace game {

/// The choice of difficulty for a new game. It only reports it.
class ModeSelectPanel : public Component {
public:
    Ref<Button> chillButton, relaxButton, normalButton, mayhemButton, backButton;
    Event<GameDifficulty> OnModeSelected;
    Event<> OnBackPressed;

    void Open();
    void Close() { Object().SetActive(false); }
    void SelectMode(GameDifficulty difficulty);
    void OnBack() { OnBackPressed.Raise(); }

private:
    void OnCreate() override;
};

}  // namespace game
