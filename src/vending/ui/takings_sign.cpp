/*
 * Compares the stored money with the amount handled in the frame before, and touches the sign only
 * where something changed.
 */
#include "vending/ui/takings_sign.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/text/world_text.h"
#include "vending/machines/machine_model.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/ui/machine_panels/machine_info_controller.h"

namespace game::vending {

void TakingsSign::OnStart() {
    // Matches isShown, which starts as false.
    sign->SetActive(false);
}

void TakingsSign::OnLateUpdate() {
    const bool isWorking = machine->IsUnlocked() && machine->SetupState() == MachineSetupState::SetupCompleted;
    // Rounding to whole cents keeps tiny fractions from showing: 0.004 becomes 0 and the sign
    // stays hidden.
    const float cents = isWorking ? std::round(machine->StorageModel().StoredMoney() * 100) : 0;
    const auto* menu = MachineInfoController::Instance();
    const auto* miniGames = MiniGameController::Instance();
    const bool show =
        cents > 0 && !(menu && menu->IsShowing(*machine)) && !(miniGames && miniGames->IsMiniGameActive());
    const bool grew = cents > shownCents;
    if (cents != shownCents && cents > 0) amountText->SetText(Format("${0:F2}", cents / 100));
    // Kept up to date while hidden too, so growth behind the menu does not pop later.
    shownCents = cents;
    if (show != isShown) sign->SetActive(isShown = show);
    if (show && grew) PunchScale(*sign);
}

}  // namespace game::vending
