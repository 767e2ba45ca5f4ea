/*
 * Creates the services and managers behind the restaurant scene, in three steps that are called
 * separately. BuildServices needs no stage, while the other two hang their managers under
 * stage.functional. BuildGameManager reads stage.map, and BuildPointerAndPause reads
 * stage.gameCanvas, so both must be set by then.
 */
#include "scenes/restaurant/shell/game_services.h"

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/areas/cursor/cursor_manager.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/core/game_canvas.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/core/pause_manager.h"
#include "scenes/common/overlays.h"
#include "scenes/common/pop_ups.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/day/templates.h"

namespace game {
namespace {

// `hand` is the image of the drawn pointer, so the pointer has to be built before the manager that
// steers it.
void AddCursorManager(Stage& stage, Image& hand) {
    auto& cursor = stage.functional.AddChild("CursorManager").AddComponent<CursorManager>();
    cursor.IsActiveCursor = false;
    cursor.pointerImage = hand;
    cursor.hoverCursor = Art("cursor/open");
    cursor.dragCursor = Art("cursor/grab");
    cursor.ingredientCursorSize = {96, 96};
    cursor.grabOverlaySize = {56, 56};
    cursor.grabOverlayOffset = {30, -34};

    StockBadge::Style& badge = cursor.badgeStyle;
    badge.badgeSingleNormal = Art("cursor/badge_single_normal");
    badge.badgeSingleAlert = Art("cursor/badge_single_alert");
    badge.badgeDoubleNormal = Art("cursor/badge_double_normal");
    badge.badgeDoubleAlert = Art("cursor/badge_double_alert");
    // Both badges are 52 high and the double one is only wider, 74, so one offset serves both.
    badge.badgeSingleSize = {52, 52};
    badge.badgeDoubleSize = {74, 52};
    badge.stockBadgeOffset = {36, -28};
    badge.stockTextColor = palette::PLUM;
    badge.stockTextFontSize = 30;  // At least 22 px high at 1080p, as every text in the game.
}

}  // namespace

void BuildServices() {
    AddPreferencesAndTranslator();
    GameObject::Create("EventDataManager").AddComponent<EventDataManager>();
    // The function is handed over uncalled, so no pop-up is built at this point.
    AddGameAssets().SkipToDayPopUp = MakeSkipToDayPopUp;
}

GameObject& BuildGameManager(Stage& stage) {
    GameObject& object = stage.functional.AddChild("GameManager");
    object.AddComponent<GameManager>().mapPanel = stage.map->Object();
    return object;
}

void BuildPointerAndPause(Stage& stage) {
    stage.functional.AddChild("PauseManager").AddComponent<PauseManager>();
    stage.gameCanvas->Object().AddComponent<GameCanvas>();
    AddOverlayTooltip();
    // AddDrawnPointer is an argument here and so runs first, which gives AddCursorManager its
    // hand.
    AddCursorManager(stage, AddDrawnPointer(*stage.gameCanvas).hand);
}

}  // namespace game
