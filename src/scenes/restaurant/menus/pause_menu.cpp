/*
 * Builds the pause menu on a hidden canvas, hands that canvas to the pause manager and the game
 * canvas, and adds a separate canvas with the button that opens it. The pause manager and the game
 * canvas are used without a check, so both must exist before BuildPauseMenu runs.
 */
#include "scenes/restaurant/menus/pause_menu.h"

#include "restaurant/areas/strategy/rts_camera_target_controller.h"
#include "restaurant/core/game_canvas.h"
#include "restaurant/core/initilize.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/summary/under_day_summary.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/frontend/settings.h"
#include "scenes/restaurant/menus/menu_pages.h"

namespace game {
namespace {

const Vec2 BUTTON_SIZE{520, 96};

void AddPausePage(Menu& menu) {
    Image& board = AddSignedBoard(menu, "PausePage", "Paused", {720, 580});
    // The column has 580 - 130 - 60 = 390 units of height. Three buttons and two gaps take 3 * 96
    // + 2 * 28 = 344, so a fourth would not fit.
    ColumnLayout& column = kit::AddColumn(board, "Buttons", kit::Inset(40, 40, 130, 60), 28);
    const kit::Place place = kit::Center(BUTTON_SIZE);
    Button& resume = AddMenuButton(column, "Resume", "play", place, kit::ButtonStyle::Primary);
    // Resume takes the same path as the cancel key.
    resume.OnClick.Subscribe(&menu, &Menu::OnCancelKey);
    AddMenuButton(column, "Settings", "gear", place).OnClick.Subscribe(&menu, [&menu] {
        menu.OpenPanel(Menu::SETTINGS);
    });
    AddMenuButton(column, "Save and Quit", "home", place).OnClick.Subscribe(&menu, &Menu::SaveAndQuit);
    menu.Screens[Menu::PAUSE] = {board.Object().Parent(), {resume.Object()}};

    // Hangs below the board: its foot is 216 under the board's edge and it is 210 high, which
    // leaves a gap of 6.
    Image& notice = kit::AddPanel(board, "SaveFailed", kit::Bottom({900, 210}, {0, -216}));
    kit::AddLabel(notice, "Text", "The game could not be saved. Is the disk full or read-only?",
                  kit::Inset(20, 20, 16, 112), {.color = palette::BAD});
    AddMenuButton(notice, "Quit Without Saving", "warning", kit::Bottom({560, 76}, {0, 30}))
        .OnClick.Subscribe(&menu, &Menu::MainMenu);
    menu.saveFailedNotice = notice.Object();
}

}  // namespace

void BuildPauseMenu(Stage& stage) {
    GameObject& canvas = kit::AddCanvas("MenuCanvas", canvas_order::PAUSE_MENU, &stage.functional).Object();
    canvas.SetActive(false);
    auto& menu = canvas.AddComponent<Menu>();
    // Must be set before AddSettingsPage, which reads it to leave out the reset button.
    menu.isPauseMenu = true;
    menu.GameCanvas = stage.gameCanvas->Object();
    AddPausePage(menu);
    Settings& settings = AddSettingsPage(menu, Menu::PAUSE);
    settings.Controller = FindFirst<RTSCameraTargetController>();
    // Sits outside the menu's canvas, which starts inactive.
    stage.functional.AddComponent<Initilize>().settings = settings;
    AddLoadingPage(menu);

    FindFirst<PauseManager>()->menu = canvas;
    stage.gameCanvas->GetComponent<GameCanvas>()->MenuCanvas = canvas;

    Canvas& corner = kit::AddCanvas("CancelCanvas", canvas_order::CANCEL_CONTROL, &stage.functional);
    auto& under = corner.Object().AddComponent<UnderDaySummary>();
    under.sortingOrderUnderSummary = canvas_order::SUMMARY - 1;
    // Fades the corner by as much as a backdrop dims the screen: an opacity of 0.7 would leave
    // 0.3.
    under.alphaWhilePaused = 1 - kit::BACKDROP_OPACITY;
    Button& cancel = kit::AddIconButton(corner, "Cancel", kit::Icon("pause"), kit::TopRight({76, 76}, {-436, -13}));
    cancel.navigable = false;
    cancel.OnClick.Subscribe(GameCanvas::TriggerEscInGameScene);
}

}  // namespace game
