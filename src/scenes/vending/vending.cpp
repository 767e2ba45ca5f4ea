#include "scenes/vending/vending.h"

#include "common/core/extensions/color_database.h"
#include "common/core/floating_text/floating_text_spawner.h"
#include "common/core/tooltips/tooltip_ui.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/follow_camera.h"
#include "engine/scene/scenes.h"
#include "scenes/common/folder_in_use.h"
#include "scenes/common/loading_page.h"
#include "scenes/common/overlays.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"
#include "scenes/vending/city.h"
#include "scenes/vending/city/buyers.h"
#include "scenes/vending/city/city_map.h"
#include "scenes/vending/city/controls.h"
#include "scenes/vending/city/day_screens.h"
#include "scenes/vending/city/districts.h"
#include "scenes/vending/city/save_notice_screen.h"
#include "scenes/vending/city_plan.h"
#include "scenes/vending/machines/machine_screens.h"
#include "scenes/vending/minigames/mini_games.h"
#include "scenes/vending/trade/goods.h"
#include "scenes/vending/trade/market_screen.h"
#include "scenes/vending/trade/pricing_screens.h"
#include "scenes/vending/trade/stores.h"
#include "scenes/vending/trade/truck.h"
#include "vending/core/day_controller.h"
#include "vending/core/districts/hot_items.h"
#include "vending/core/earning_controller.h"
#include "vending/core/economy_controller.h"
#include "vending/machines/machine_controller.h"
#include "vending/machines/machine_saves.h"
#include "vending/machines/ownership/rent_controller.h"

namespace game::vending {
namespace {

SpritePtr LoadingPicture() {
    return Art("vending/machines/orange");
}

Camera& AddCamera() {
    GameObject& object = GameObject::Create("MainCamera", nullptr, {0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = plan::VIEW_HALF_HEIGHT;
    camera.background = palette::NIGHT;
    object.AddComponent<FollowCamera>();
    return camera;
}

/// The tooltips of goods write their prices in gold, which paper would not show.
void AddDarkTooltip() {
    const TooltipUI& tooltip = AddOverlayTooltip();
    tooltip.elementTransform->GetComponent<Image>()->SetColor(palette::INDIGO);
    tooltip.titleText->SetColor(palette::PAPER);
    tooltip.bodyText->SetColor(palette::PAPER_SHADE);
}

void BuildBooks(const City& city) {
    city.AddSaveTable<EarningSaveController>();
    city.AddSaveTable<DaySaveController>();
    city.AddController<EarningController>("EarningController").hasMoneyKey = city.options.developer;
    city.AddController<DayController>("DayController");
    city.AddController<EconomyController>("EconomyController").areaPriceSetting = AreaPriceSettingLibrary::Load();
}

/// The saved tables are read first, then the machines come back, then what lies in and around them.
void BuildInitialiser(const City& city) {
    city.AddSaveTable<AreaHotItemSaveController>();
    city.AddSaveTable<MachineUnlockSaveController>();
    city.AddSaveTable<MachineSlotSaveController>();
    city.AddSaveTable<MachineRuntimeStateSaveController>();

    auto& initialiser = city.AddController<InitializeHandler>("Initialiser");
    initialiser.SetExecutionOrder(start_order::INITIALISER);
    initialiser.initializeOnAwake = true;
    initialiser.initalizeElement = {
        city.saveTables,
        city.AddController<AreaDynamicHotItemController>("HotItemController"),
        city.AddController<RentController>("RentController"),
        city.AddController<MachineController>("MachineController"),
        city.delayedLoaders,
    };
}

void BuildScene(const VendingOptions& options) {
    AddPreferencesAndTranslator();
    AddInterfaceSounds();
    GameObject& controllers = GameObject::Create("Controllers");
    const City city{
        .options = options,
        .controllers = controllers,
        .camera = AddCamera(),
        .streetCanvas = kit::AddCanvas("StreetCanvas", canvas_order::STREET),
        .dialogueCanvas = kit::AddCanvas("DialogueCanvas", canvas_order::DIALOGUES),
        .saveTables = controllers.AddChild("SaveTables").AddComponent<InitializeHandler>(),
        .delayedLoaders = controllers.AddChild("DelayedLoaders").AddComponent<InitializeHandler>(),
    };
    city.AddController<ColorDatabase>("ColorDatabase");
    AddFloatingTexts().Object().AddComponent<SFXHelper>();
    AddDarkTooltip();

    // The districts' data points into the items', so the goods come first.
    BuildGoods(city);
    BuildBooks(city);
    BuildDistricts(city);
    BuildStores(city);
    BuildControls(city);
    BuildTruck(city);
    BuildBuyers(city);
    BuildCityMap(city);
    BuildMachineScreens(city);
    BuildMiniGames(city);
    BuildMarketScreen(city);
    BuildDayScreens(city);
    BuildPricingScreens(city);
    BuildSaveNotice(city);
    BuildInitialiser(city);

    // The frame that makes the city and starts it is long: it comes after the loading page is on the screen, and the
    // page stands over the city until what the city shows first is on the graphics card.
    AddLoadingCover(canvas_order::LOADING_COVER, LoadingPicture());
}

}  // namespace

void StartVending(const VendingOptions& options) {
    if (ShowFolderInUse()) return;
    Scenes::Add("Vending", [options] { BuildScene(options); });
    // The program opens on the loading page, which the city is built behind.
    Scenes::Add("VendingStart", [] {
        AddPreferencesAndTranslator();
        BuildLoadingStart(LoadingPicture(), "Vending");
    });
    Scenes::Load("VendingStart");
}

}  // namespace game::vending
