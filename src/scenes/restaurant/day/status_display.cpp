/*
 * Lays out the status bar along the top of the screen and connects it to InGameStatsUI. The date,
 * timer and balance share one pill-shaped readout, from which the callers take the parts they
 * need. Two pop-ups, the season's details and the timer's tooltip, hang below the bar and start
 * hidden; they are built by one template and share one sound helper. Positions derive from a few
 * constants, so a change to the pill height or the date's width moves what depends on it.
 */
#include "scenes/restaurant/day/status_display.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "restaurant/day/status/in_game_stats_ui.h"
#include "restaurant/day/status/recipe_book_button.h"
#include "restaurant/day/status/season_detail_popup.h"
#include "restaurant/day/status/timer_display.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/day/season_art.h"
#include "scenes/restaurant/game_scene.h"

namespace game {
namespace {

constexpr float PILL_HEIGHT = 76;
constexpr float MARGIN = 24;
constexpr float TOP = -14;
// -14 - 76 - 6 = -96: six pixels under the pills. Offsets from the top are negative downwards.
constexpr float BELOW_THE_BAR = TOP - PILL_HEIGHT - 6;
constexpr float DATE_WIDTH = 290;
// 24 + 290 + 8 = 322, so widening the date pushes the timer and its tooltip to the right.
constexpr float TIMER_LEFT = MARGIN + DATE_WIDTH + 8;

// The parts of a pill just built. They are references into the canvas, so a Readout owns nothing
// and is of use only while those objects live.
struct Readout {
    Image& pill;
    Image& icon;
    Label& value;
};

Readout AddReadout(Canvas& canvas, std::string name, SpritePtr picture, const kit::Place& place) {
    Image& pill = kit::AddPanel(canvas, std::move(name), place, kit::PanelStyle::Pill);
    // Braces evaluate from left to right, so the icon is created before the value. The icon ends
    // at 18 + 48 = 66 and the text begins at 72.
    return {pill, kit::AddIcon(pill, "Icon", std::move(picture), kit::Left({48, 48}, {18, 2})),
            kit::AddValue(pill, "Value", "", kit::Inset(72, 22, 4, 8), {.size = 34})};
}

// Popup has to offer sfxHelper, popupOpenSound and popupCloseSound, as SeasonDetailPopup and
// HoverPopup do.
template <class Popup>
Popup& AddPopup(Canvas& canvas, std::string name, const kit::Place& place, kit::PanelStyle style) {
    Image& panel = kit::AddPanel(canvas, std::move(name), place, style);
    // With raycasts off, a pop-up cannot take the pointer away from what lies behind it.
    panel.raycastTarget = false;
    // Hidden before the component is added, so the component has its sounds and texts by the time
    // the panel is first shown.
    panel.Object().SetActive(false);
    auto& popup = panel.Object().AddComponent<Popup>();
    // The first pop-up adds the helper to the canvas and the next one finds it there.
    popup.sfxHelper = canvas.Object().GetOrAddComponent<SFXHelper>();
    popup.popupOpenSound = Sound("common/hover");
    popup.popupCloseSound = Sound("common/tick");
    return popup;
}

SeasonDetailPopup& AddSeasonDetail(Canvas& canvas) {
    auto& detail = AddPopup<SeasonDetailPopup>(
        canvas, "SeasonDetail", kit::TopLeft({640, 320}, {MARGIN, BELOW_THE_BAR}), kit::PanelStyle::Paper);
    detail.seasonIcons = SeasonArt();
    detail.seasonDetailIcon = kit::AddIcon(detail, "Icon", nullptr, kit::TopLeft({80, 80}, {36, -28}));
    // Ends at 130 + 280 = 410, just where the progress text begins (640 - 40 - 190), so neither
    // can widen without narrowing the other.
    detail.seasonNameText = kit::AddValue(detail, "Season", "", kit::TopLeft({280, 80}, {130, -28}),
                                          {.size = 46, .align = TextAlign::Left});
    detail.seasonProgressText = kit::AddValue(detail, "Progress", "", kit::TopRight({190, 80}, {-40, -28}),
                                              {.color = palette::MUTED, .align = TextAlign::Right});
    const Image& rule = kit::AddImage(detail, "Rule", Art("day/summary_card"), kit::Inset(28, 28, 118, 36));
    detail.mechanicNameText = kit::AddValue(rule, "Name", "", kit::TopBand(48, 10), {.size = 32});
    detail.mechanicDescriptionText = kit::AddValue(rule, "Description", "", kit::Inset(14, 14, 58, 10), {.size = 24});
    return detail;
}

GameObject& AddTimer(Canvas& canvas) {
    const Readout readout =
        AddReadout(canvas, "Timer", kit::Icon("clock"), kit::TopLeft({212, PILL_HEIGHT}, {TIMER_LEFT, TOP}));
    auto& timer = readout.pill.Object().AddComponent<TimerDisplay>();
    timer.dayTimerTextMesh = readout.value;
    // Centred under the timer: the tooltip is 520 wide and the pill 212, and half the difference
    // is 154. Both have their middle at x 428. The tooltip is a sibling of the pill, not its
    // child.
    timer.timerTooltipPanel = AddPopup<HoverPopup>(
        canvas, "TimerTooltipPanel", kit::TopLeft({520, 72}, {TIMER_LEFT - 154, BELOW_THE_BAR}).Pivoted(anchor::TOP),
        kit::PanelStyle::Tooltip);
    timer.timerTooltipText =
        kit::AddValue(*timer.timerTooltipPanel, "Text", "", kit::Inset(18, 18, 6, 12), {.size = 24});
    return timer.Object();
}

RecipeBookButton& AddRecipeBookButton(Canvas& canvas) {
    // The balance ends 324 pixels from the right edge, so the button keeps 12 clear of it. At 8
    // down and 88 tall its middle is at 52, level with the pills. The centre pivot makes it scale
    // about that middle.
    const kit::Place place = kit::TopRight({88, 88}, {-336, -8}).Pivoted(anchor::CENTER);
    return kit::AddIconButton(canvas, "RecipeBookButton", Art("day/recipe_book_button"), place)
        .Object()
        .AddComponent<RecipeBookButton>();
}

}  // namespace

void AddStatusDisplay(Stage& stage) {
    Canvas& canvas = kit::AddCanvas("InGameStatsCanvas", canvas_order::STATUS, &stage.functional);
    auto& stats = canvas.Object().AddComponent<InGameStatsUI>();
    stats.dishNotifFontSize = 36;  // Our font runs small, and the notice is read in passing.
    stats.dishNotifOutline.color = palette::PLUM;

    const Readout date = AddReadout(canvas, "Date", nullptr, kit::TopLeft({DATE_WIDTH, PILL_HEIGHT}, {MARGIN, TOP}));
    stats.dayTextBackground = date.pill;
    stats.seasonIcon = date.icon;
    stats.dayTextMesh = date.value;
    stats.seasonIcons = SeasonArt();

    stats.moneyTextMesh =
        AddReadout(canvas, "Balance", kit::Icon("coin"), kit::TopRight({300, PILL_HEIGHT}, {-MARGIN, TOP})).value;
    // AddTimer returns the pill's object, so the timer is what goes away with the map open; the
    // date and the balance are not listed.
    stats.hideOnMapOpen = {AddTimer(canvas)};
    stats.recipeBookButton = AddRecipeBookButton(canvas);
    stats.seasonDetail = AddSeasonDetail(canvas);
}

}  // namespace game
