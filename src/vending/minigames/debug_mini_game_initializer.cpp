/*
 * Starts each mini game directly with values passed in by hand. Games that need input are set up
 * first and started second, both through the mini game controller, and the system cursor is hidden
 * after each start.
 */
#include "vending/minigames/debug_mini_game_initializer.h"

#include "engine/input/system_cursor.h"
#include "vending/minigames/clean_mini_game.h"
#include "vending/minigames/graffiti_clean_mini_game.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/money_collect_mini_game.h"
#include "vending/minigames/screwdrive_mini_game.h"
#include "vending/minigames/wrench_tightening_mini_game.h"

namespace game::vending {
namespace {

void Start(MiniGameType type) {
    MiniGameController::Instance()->StartMiniGame(type);
    SystemCursor::Current().visible = false;
}

template <class Game>
void SetUpAndStart(MiniGameType type, const auto&... arguments) {
    // Setup comes before the start because a game may build its scene from it, as the cleaning
    // game does with its picture. If the controller has no game of the wanted class, the setup is
    // skipped but the start is still requested.
    if (auto* game = dynamic_cast<Game*>(MiniGameController::Instance()->GetMiniGame(type))) game->Setup(arguments...);
    Start(type);
}

}  // namespace

void Debug_MiniGameInitializer::StartMoneyCollectMiniGame(float amount) {
    SetUpAndStart<MoneyCollectMiniGame>(MiniGameType::MoneyCollect, amount, nullptr);
}

void Debug_MiniGameInitializer::StartCleaningMiniGame(SpritePtr targetObject) {
    // Without a picture nothing is set up or started, and the cursor stays as it was.
    if (!targetObject) return Log::Info("Target Object is null");
    SetUpAndStart<CleanMiniGame>(MiniGameType::Cleaning, targetObject);
}

void Debug_MiniGameInitializer::StartGraffitiCleanMiniGame(SpritePtr targetObject, SpritePtr graffiti) {
    if (!targetObject) return Log::Info("Target object is null");
    if (!graffiti) return Log::Info("Graffiti is null");
    SetUpAndStart<GraffitiCleanMiniGame>(MiniGameType::GraffitiCleaning, targetObject, graffiti);
}

void Debug_MiniGameInitializer::StartRepairMiniGame() {
    // Goes straight to the start, with no setup call, unlike the other games here.
    Start(MiniGameType::Repair);
}

void Debug_MiniGameInitializer::StartWrenchTighteningMiniGame() {
    // No values to pass, but Setup is still called, with an empty argument list.
    SetUpAndStart<WrenchTighteningMiniGame>(MiniGameType::WrenchTightening);
}

void Debug_MiniGameInitializer::StartScrewDriverMiniGame() {
    SetUpAndStart<ScrewdriveMiniGame>(MiniGameType::Screwdriver);
}

}  // namespace game::vending
