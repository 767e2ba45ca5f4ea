/*
 * Subscribes to the panel's buttons at creation, so that a click on a difficulty goes through
 * SelectMode and leaves as one OnModeSelected event; the panel neither stores the choice nor
 * closes itself.
 */
#include "restaurant/frontend/mode_select_panel.h"

#include "engine/ui/button.h"

namespace game {

void ModeSelectPanel::OnCreate() {
    using enum GameDifficulty;
    const std::pair<Button*, GameDifficulty> choices[] = {
        {chillButton, Chill}, {relaxButton, Relax}, {normalButton, Normal}, {mayhemButton, Mayhem}};
    for (const auto& [button, mode] : choices) {
        if (button) button->OnClick.Subscribe(this, [this, difficulty = mode] { SelectMode(difficulty); });
    }
    if (backButton) backButton->OnClick.Subscribe(this, &ModeSelectPanel::OnBack);
}

void ModeSelectPanel::Open() {
    Object().SetActive(true);
    // Gives the keys and the pad a starting point.
    if (normalButton) normalButton->Select();
}

void ModeSelectPanel::SelectMode(GameDifficulty difficulty) {
    Log::Info("[ModeSelectPanel] Secilen mod: {0}", difficulty);
    OnModeSelected.Raise(difficulty);
}

}  // namespace game
