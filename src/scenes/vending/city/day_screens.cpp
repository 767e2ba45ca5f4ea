/*
 * Builds the day and balance display, the end-of-day screen and the street's main buttons. The
 * end-of-day panel is made before the buttons, since StreetButtons keeps a reference to it. Clicks
 * go directly to the controllers of the day, the map, the market and the money; the labels for day
 * and money have updaters of their own.
 */
#include "scenes/vending/city/day_screens.h"

#include "engine/ui/rect_mask.h"
#include "scenes/vending/trade/sales_table.h"
#include "scenes/vending/widgets.h"
#include "vending/core/day_controller.h"
#include "vending/core/earning_controller.h"
#include "vending/core/screens/day_end_panel.h"
#include "vending/core/screens/map_controller.h"
#include "vending/core/screens/status_labels.h"
#include "vending/core/screens/street_buttons.h"
#include "vending/trade/market_controller.h"
#include "vending/trade/stat_panel.h"

namespace game::vending {
namespace {

constexpr Vec2 SCREEN{1920, 1080};

// The status canvas has order 50 and the end-of-day canvas 40, so day and balance stay visible
// over the night.
void BuildStatus() {
    const Canvas& canvas = kit::AddCanvas("StatusCanvas", canvas_order::STATUS);
    Image& calendar =
        kit::AddImage(canvas, "Calendar", Art("vending/screens/calendar"), kit::TopLeft({124, 128}, {24, -12}));
    calendar.Object().AddComponent<DayUIUpdater>().dayText =
        kit::AddValue(calendar, "Day", "", kit::Inset(10, 10, 40, 12), {.size = 30});

    Image& purse = kit::AddPanel(canvas, "Balance", kit::TopRight({310, 80}, {-24, -20}), kit::PanelStyle::Pill);
    kit::AddIcon(purse, "Coin", kit::Icon("dollar"), kit::Left({52, 52}, {18, 3}));
    purse.Object().AddComponent<MoneyUIUpdater>().moneyText =
        kit::AddValue(purse, "Money", "", kit::Inset(76, 24, 6, 12), kit::HEADING);
}

DayEndPanel& BuildDayEnd() {
    auto& panel = AddScreen<DayEndPanel>(kit::AddCanvas("DayEndCanvas", canvas_order::DAY_END), "DayEndPanel");
    kit::AddBackdrop(panel, "Shield", 0);
    panel.parent = RectTransform::Of(panel);
    // Full height but no width, and its mask clips the skyline, so nothing shows at first.
    // Widening it uncovers the picture without stretching it: at 960 the middle half is seen.
    panel.bg = kit::AddRect(panel, "Night", kit::Center({0, SCREEN.y}));
    panel.bg->Object().AddComponent<RectMask>();
    kit::AddImage(*panel.bg, "Skyline", Art("vending/screens/night"), kit::Center(SCREEN));

    panel.endOfDayText = kit::AddValue(panel, "Title", "", kit::TopBand(100, 36, 400),
                                       {.size = 68, .color = palette::PAPER, .outlined = true});
    panel.nextDayButton =
        kit::AddButton(panel, "NextDay", "Next Day", kit::Bottom({360, 90}, {0, 44}), kit::ButtonStyle::Gold);
    panel.nextDayButton->OnClick.Subscribe(&panel, &DayEndPanel::CollapseToZero);
    // The table runs from 157 to 927 below the screen's top. That leaves 21 under the title, which
    // ends at 136, and 19 above the button, which begins at 946.
    panel.statPanel = AddSalesTable(panel, kit::Center({1600, 770}, {0, -2}));
    SetActive(panel.endOfDayText, false);
    SetActive(panel.nextDayButton, false);
    SetActive(panel.statPanel, false);
    return panel;
}

void AddDeveloperButtons(const CanvasGroup& buttons) {
    const auto style = kit::ButtonStyle::Danger;
    kit::AddButton(buttons, "ResetDay", "Reset day", kit::TopRight({220, 64}, {-24, -110}), style)
        .OnClick.Subscribe(DayController::Instance(), &DayController::ResetDay);
    kit::AddButton(buttons, "ResetMoney", "Reset money", kit::TopRight({220, 64}, {-24, -180}), style)
        .OnClick.Subscribe(EarningController::Instance(), &EarningController::ResetMoney);
}

// The controllers of the day and the map are looked up while building, so BuildCityMap, which adds
// the MapController, must have run. The market's is looked up at the click and may come later.
void BuildStreetButtons(const City& city, DayEndPanel& dayEnd) {
    CanvasGroup& group = kit::AddGroup(city.streetCanvas, "StreetButtons");
    kit::AddButton(group, "EndDay", "End Day", kit::BottomRight({230, 84}, {-24, 20}), kit::ButtonStyle::Gold)
        .OnClick.Subscribe(DayController::Instance(), &DayController::AdvanceDay);
    kit::AddButton(group, "OpenMap", "Map", kit::BottomRight({190, 84}, {-270, 20}), kit::ButtonStyle::Secondary)
        .OnClick.Subscribe(MapController::Instance(), &MapController::OnShow);
    // The row keeps gaps of 16: 24 + 230 + 16 gives the map button's 270, and 270 + 190 + 16 gives
    // 476.
    Button& market = kit::AddButton(group, "OpenMarket", "Buy Goods", kit::BottomRight({270, 84}, {-476, 20}));
    market.OnClick.Subscribe([] { MarketController::Instance()->Show(); });
    if (city.options.developer) AddDeveloperButtons(group);

    auto& buttons = group.Object().AddComponent<StreetButtons>();
    buttons.group = group;
    buttons.marketButton = market.Object();
    buttons.dayEndPanel = dayEnd;
}

}  // namespace

void BuildDayScreens(const City& city) {
    BuildStatus();
    BuildStreetButtons(city, BuildDayEnd());
}

}  // namespace game::vending
