/*
 * Decides at each late update whether the street's buttons are shown, by asking the other screens
 * instead of listening for their events. A new screen that should hide the buttons therefore has
 * to be added to IsPlayerBusy.
 */
#include "vending/core/screens/street_buttons.h"

#include "engine/ui/canvas_group.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/screens/day_end_panel.h"
#include "vending/core/screens/map_controller.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/upgrades/machine_upgrade_controller.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/trade/market_controller.h"

namespace game::vending {

void StreetButtons::OnLateUpdate() {
    group->SetShown(!IsPlayerBusy());
    SetActive(marketButton, AreaController::Instance()->CurrentArea() == AreaType::Market);
}

// One open screen is enough. The night counts from the start of its sweep until the next day has
// been started.
bool StreetButtons::IsPlayerBusy() const {
    return dayEndPanel->IsActive() || MapController::Instance()->IsActive() ||
           MiniGameController::Instance()->IsMiniGameActive() || MarketController::Instance()->IsPanelActive() ||
           MachineUnlockController::Instance()->IsPanelOpen() || MachineUpgradeController::Instance()->IsPanelOpen();
}

}  // namespace game::vending
