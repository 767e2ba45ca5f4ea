/*
 * Puts the machine's picture and the graffiti into the cleaning view, and passes the cleaner's
 * completion event on to the controller, which finishes the current game.
 */
#include "vending/minigames/graffiti_clean_mini_game.h"

#include "engine/graphics/sprite_renderer.h"
#include "vending/minigames/cleaning/graffiti_cleaner.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

void GraffitiCleanMiniGame::Setup(SpritePtr machine, const SpritePtr& graffiti) {
    objectToClean->sprite = std::move(machine);
    // The graffiti is dereferenced here, so it must not be null.
    graffitiCleaner->InitializeTexture(*graffiti);
}

void GraffitiCleanMiniGame::OnCreate() {
    graffitiCleaner->OnCleanComplete.Subscribe(this, &GraffitiCleanMiniGame::OnMiniGameCompleted);
}

void GraffitiCleanMiniGame::OnMiniGameCompleted() {
    Log::Info("[MiniGame] Graffiti Cleaning Complete!");
    MiniGameController::Instance()->CompleteCurrentMiniGame();
}

}  // namespace game::vending
