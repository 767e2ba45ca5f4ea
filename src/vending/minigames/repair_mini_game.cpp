/*
 * Takes the durability to mend from the result context in Setup, repairs it on the click and then
 * tells the controller that the running game is complete.
 */
#include "vending/minigames/repair_mini_game.h"

#include "vending/machines/conditions/machine_durability.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

void RepairButton::OnUiPointerUp(const PointerEvent& event) {
    SpriteButton::OnUiPointerUp(event);
    Object().SetActive(false);
}

void RepairMiniGame::Setup(std::optional<MiniGameResultContext> resultContext) {
    MiniGameBase::Setup(resultContext);
    durability = resultContext ? dynamic_cast<MachineDurability*>(resultContext->target.Get()) : nullptr;
    if (!durability) Log::Error("[RepairMiniGame] Context.target is not MachineDurability!");
    mainPanel->SetActive(durability != nullptr);
    // RepairButton hides itself on release, so a new run has to show it again.
    repairButton->SetActive(true);
}

// Needs the durability found by Setup, which hides the main panel when there is none.
void RepairMiniGame::HandleButtonClicked() {
    durability->Repair(repairAmount);
    OnMiniGameCompleted();
}

void RepairMiniGame::OnMiniGameCompleted() {
    Log::Info("[MiniGame] Repair Mini Game Completed!");
    MiniGameController::Instance()->CompleteCurrentMiniGame();
}

}  // namespace game::vending
