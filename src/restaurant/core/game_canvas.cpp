/*
 * Sends the in-game keys to whatever should answer them, and brings up the menu's canvas. The key
 * handlers are subscribed once on creation, while enabling and disabling the canvas only switches
 * the action maps. Pausing deactivates the canvas, which cuts off its keys until it is active
 * again. A failed save in a chosen slot leads to the same pause menu.
 */
#include "restaurant/core/game_canvas.h"

#include "common/core/pointer/react_to_pointer.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/strategy/rts_camera_target_controller.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/platform/ad_manager.h"

namespace game {
namespace {

bool IsOutInTown() {
    const auto* map = SushiBarMapPanel::Instance();
    const auto* areas = SushiAreaController::Instance();
    // An open map does not count as being out, so cancel then pauses instead of opening the map
    // again.
    return !(map && map->IsOpen()) && areas && !areas->IsInMainGameArea();
}

}  // namespace

void GameCanvas::OnCreate() {
    ReplaceInstance();
    ReactToPointer::gameCanvas = Object();
    UIActions& ui = playerInputs.UI();
    ui.Cancel().started.Subscribe(this, &GameCanvas::OnCancelKey);
    // The interface is hidden only while the key is held: started hides it and canceled brings it
    // back.
    ui.HideUI().started.Subscribe(this, [this] { OnHideUI(true); });
    ui.HideUI().canceled.Subscribe(this, [this] { OnHideUI(false); });
    ui.SpeedUp().started.Subscribe(this, &GameCanvas::OnSpeedUp);
    ui.SpeedDown().started.Subscribe(this, &GameCanvas::OnSpeedDown);
    ui.SpeedZero().started.Subscribe(this, &GameCanvas::OnSpeedZero);
}

void GameCanvas::OnEnable() {
    playerInputs.UI().Enable();
    playerInputs.Player().Enable();
}

void GameCanvas::OnDisable() {
    playerInputs.UI().Disable();
    playerInputs.Player().Disable();
}

void GameCanvas::TriggerEscInGameScene() {
    // An active menu takes the press alone; going on could hand the same press to the canvas and
    // would call for the ad.
    if (auto* menu = Menu::Instance(); menu && menu->Object().IsActive()) return menu->OnCancelKey();
    if (instance && instance->Object().IsActive()) instance->OnCancelKey();
    ADManager::ShowBlackAd();
}

void GameCanvas::OnCancelKey() {
    if (auto* book = RecipeBookUI::Instance(); book && book->IsOpen()) {
        book->Close();
    } else if (IsOutInTown()) {
        SushiBarMapPanel::Open();
    } else {
        OpenPauseMenu();
    }
}

void GameCanvas::OpenPauseMenu() {
    Object().SetActive(false);
    SetActive(MenuCanvas, true);
    if (auto* pause = PauseManager::Instance()) pause->PauseGame();
}

void GameCanvas::OnHideUI(bool status) {
    if (auto* controller = RTSCameraTargetController::Instance()) status ? controller->HideUI() : controller->ShowUI();
}

void GameCanvas::OpenLeaderboardOnGameOverPanel() {
    StartRoutine(OpenMenuPanel(Menu::LEADERBOARD));
}

void GameCanvas::OpenCreditsOnGameWinPanel() {
    StartRoutine(OpenMenuPanel(Menu::CREDITS));
}

void GameCanvas::OpenSaveFailedNotice() {
    OpenPauseMenu();
    if (auto* menu = Menu::Instance()) menu->ShowSaveFailedNotice();
}

void GameCanvas::SaveOrShowNotice() {
    // The save is tried first. A failure without a chosen slot is passed over in silence.
    if (SushiSaveManager::SaveCurrentGame() || SushiSaveManager::ActiveSlot() == SushiSaveManager::NO_SLOT) return;
    if (auto* canvas = Instance()) canvas->OpenSaveFailedNotice();
}

Routine GameCanvas::OpenMenuPanel(int panelId) {
    // Unlike OpenPauseMenu, this leaves the canvas active and does not call PauseGame.
    SetActive(MenuCanvas, true);
    // The menu opens its main panel when it starts.
    co_await NextFrame();
    if (auto* menu = Menu::Instance()) menu->OpenPanel(panelId);
}

}  // namespace game
