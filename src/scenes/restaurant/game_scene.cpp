#include "scenes/restaurant/game_scene.h"

#include "restaurant/frontend/day_played_again_notice.h"
#include "restaurant/frontend/keep_game_on_quit.h"
#include "scenes/common/overlays.h"
#include "scenes/restaurant/belt/belt.h"
#include "scenes/restaurant/belt/plates.h"
#include "scenes/restaurant/counter/counter.h"
#include "scenes/restaurant/counter/order_displays.h"
#include "scenes/restaurant/day/day.h"
#include "scenes/restaurant/dishwashing/dishwashing.h"
#include "scenes/restaurant/frame/areas.h"
#include "scenes/restaurant/frame/city_map.h"
#include "scenes/restaurant/kitchen/kitchen.h"
#include "scenes/restaurant/menus/menu_pages.h"
#include "scenes/restaurant/menus/pause_menu.h"
#include "scenes/restaurant/menus/sound.h"
#include "scenes/restaurant/platform/rewards.h"
#include "scenes/restaurant/shell/game_services.h"
#include "scenes/restaurant/shops/shops.h"
#include "scenes/restaurant/stations/stations.h"
#include "scenes/restaurant/tutorial/tutorial.h"

namespace game {

// Components are created and started in the order in which they are built.
void BuildGameScene(const RestaurantOptions& options) {
    Stage stage{options, GameObject::Create("[ FUNCTIONAL ]")};

    // What everything else reads when it is created: preferences, language, the ledger.
    BuildServices();
    AddGameSound();

    // The frame.
    BuildAreas(stage);
    BuildCityMap(stage);

    // The managers. Stock starts after kitchen, progression and seasons, and before the day.
    BuildKitchenManagers();
    BuildDayManagers(stage, BuildGameManager(stage));

    // The rooms.
    BuildKitchen();
    BuildStations();
    BuildCounter();
    BuildTicketRail();
    BuildBelt();
    BuildPlateStacks();
    BuildDishwashing();
    BuildTableCleaning();
    BuildGrocery();
    BuildToolShop();

    // The panels.
    BuildDayPanels(stage);
    BuildRewards(stage);
    BuildTutorial(stage);

    // The pointer and the pause.
    BuildPointerAndPause(stage);
    BuildPauseMenu(stage);

    // A close of the window, or the end of the program, keeps the game; the next Continue says so.
    stage.functional.AddComponent<KeepGameOnQuit>();
    AddPlayerNotice<DayPlayedAgainNotice>(
        kit::AddCanvas("SaveNoticeCanvas", canvas_order::SAVE_NOTICE, &stage.functional));

    // The menu's loading page, until what the scene shows first is there.
    AddLoadingCover(canvas_order::LOADING_COVER, LoadingPicture(), &stage.functional);
}

}  // namespace game
