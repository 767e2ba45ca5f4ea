/*
 * Builds the end of the day: a clickable closing notice, then the board with the day's figures,
 * the low stock and the OK button. Both live on one canvas, and DaySummaryPanel holds the
 * references, including one to the ClosingNotice. Figures are empty labels in grid cards, one card
 * per group, so the panel can fill and reveal a group by its row. The board's parts have fixed
 * distances from its top, so a taller card means moving those below. A small component moves the
 * notice while the game runs, depending on where the player is.
 */
#include "scenes/restaurant/day/summary.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/panels/sliding_notice.h"
#include "restaurant/day/summary/closing_notice.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/day/summary/low_stock_list.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/game_scene.h"

namespace game {
namespace {

const Vec2 BOARD_SIZE{1280, 900};
// Two cells make 1120 of a card's 1150 pixels, and two rows make 120 of the 144 in the larger
// cards, so such a card holds four figures.
const Vec2 FIGURE_SIZE{560, 60};
constexpr float ROW_WIDTH = 1150;

/// A card across the board, `top` pixels down from its upper edge, whose figures stand in a grid.
RectTransform& AddCard(GameObject& board, std::string name, float top, float height, Vec2 cellSize) {
    GridLayout& grid =
        kit::AddGrid(board, std::move(name), kit::Top({ROW_WIDTH, height}, {0, -top}), cellSize, Vec2(0));
    grid.childAlignment = anchor::CENTER;
    // The card's picture goes on the grid's own object; as a child it would be laid out as one
    // more cell.
    grid.Object().AddComponent<Image>().SetSprite(Art("day/summary_card"));
    return RectTransform::Of(grid);
}

Label& AddFigure(RectTransform& card, std::string name, SpritePtr icon, float fontSize = 30) {
    // No place is given, since the card's grid positions and sizes the cell.
    const RectTransform& cell = kit::AddRect(card, std::move(name));
    kit::AddIcon(cell, "Icon", std::move(icon), kit::Left({52, 52}, {10, 0}));
    return kit::AddValue(cell, "Value", "", kit::Inset(76, 0, 0, 0), {.size = fontSize, .align = TextAlign::Left});
}

SpritePtr SummaryArt(std::string_view name) {
    return Art(Format("day/summary/{0}", name));
}

// The cards take 150 to 294, 308 to 452 and 466 to 550 down the board; the low-stock section
// follows at 562.
void AddFigures(DaySummaryPanel& summary, GameObject& board) {
    RectTransform& orders = AddCard(board, "Orders", 150, 144, FIGURE_SIZE);
    summary.orderStatsRow = orders;
    summary.ordersCompletedText = AddFigure(orders, "Completed", SummaryArt("happy"));
    summary.totalOrdersText = AddFigure(orders, "Total", SummaryArt("orders"));
    summary.ordersFailedText = AddFigure(orders, "Failed", SummaryArt("sad"));
    summary.moneyEarnedText = AddFigure(orders, "Earned", kit::Icon("coins"));
    // Coloured afterwards because AddFigure has no parameter for it.
    summary.moneyEarnedText->SetColor(palette::GOOD);

    RectTransform& tiers = AddCard(board, "Tiers", 308, 144, FIGURE_SIZE);
    summary.tierStatsRow = tiers;
    for (const PlateTier tier : ALL_PLATE_TIERS) {
        const std::string name(EnumName(tier));
        // The file name comes from the tier's name in lower case after "plate_", so a tier added
        // to the enum needs a picture named to match.
        summary.tierTexts[tier] = AddFigure(tiers, name, SummaryArt("plate_" + ToLower(name)));
    }

    // Two thirds of the usual width, about 373, puts the three figures side by side in a single
    // row.
    RectTransform& cleanup = AddCard(board, "Cleanup", 466, 84, {FIGURE_SIZE.x * 2 / 3, FIGURE_SIZE.y});
    summary.cleanupRow = cleanup;
    summary.dirtsCleanedText = AddFigure(cleanup, "Dirts", SummaryArt("cloth"), 26);
    summary.platesWashedText = AddFigure(cleanup, "Plates", SummaryArt("clean_plate"), 26);
    summary.cupsWashedText = AddFigure(cleanup, "Cups", SummaryArt("clean_cup"), 26);
}

// Makes one inactive row whose LowStockItem points to its labels, so the list can fill it without
// searching the children.
GameObject& MakeLowStockRow() {
    GameObject& root = GameObject::CreateInactive("LowStockItem");
    // Called for its effect on the root, not its result. No place is set because the list's grid
    // gives the row its 356 by 48 cell.
    RectTransform::Of(root);
    // A finer border, for the short rows.
    kit::AddImage(root, "Card", Art("day/summary_card"), kit::Stretch()).borderScale = 0.6f;
    auto& row = root.AddComponent<LowStockItem>();
    // The right inset of 120 keeps a long name off the stock figure, which takes up the last 118
    // pixels.
    row.nameText = kit::AddValue(root, "Name", "", kit::Inset(18, 120, 0, 0), {.size = 24, .align = TextAlign::Left});
    row.stockText = kit::AddValue(root, "Stock", "", kit::Right({100, 44}, {-18, 0}),
                                  {.size = 24, .color = palette::BAD, .align = TextAlign::Right});
    return root;
}

LowStockList& AddLowStock(GameObject& board) {
    RectTransform& section = kit::AddRect(board, "LowStock", kit::Top({ROW_WIDTH, 176}, {0, -562}));
    auto& list = section.Object().AddComponent<LowStockList>();
    kit::AddIcon(section, "Icon", kit::Icon("warning"), kit::TopLeft({44, 44}, {28, -2}));
    list.lowStockHeaderText = kit::AddValue(section, "Header", "", kit::TopLeft({900, 48}, {90, 0}),
                                            {.color = palette::BAD, .align = TextAlign::Left});
    // Three columns fit: 3 * 356 + 2 * 8 = 1084 of 1150, where four would need 1448. The view is
    // 176 - 50 = 126 tall, which shows two full rows and the top of a third; the rest is reached
    // by scrolling.
    list.lowStockScrollRect = kit::AddScrollGrid(section, "List", kit::Inset(0, 0, 50, 0), {356, 48}, Vec2(8));
    // Relies on AddScrollGrid putting a GridLayout on the content object. Aligned to the top left,
    // a short list starts under its header.
    list.lowStockScrollRect->content->GetComponent<GridLayout>()->childAlignment = anchor::TOP_LEFT;
    list.lowStockItemTemplate = MakeLowStockRow;
    return list;
}

const Vec2 NOTICE_SIZE{558, 132};
/// In the top bar, right of the reward buttons that stay after closing time and left of the pause button. Out in town,
/// where the bar holds the City Map button instead, it hangs just under the bar, above the shelves and buildings.
const Vec2 NOTICE_IN_THE_BAR{157, -10};
const Vec2 NOTICE_UNDER_THE_BAR{157, -96};

/// Keeps the closing notice clear of the top bar's buttons, which differ at the bar and out in town.
class ClosingNoticePlace : public Component {
    void OnUpdate() override {
        // Without an area controller the notice is placed as it is at the bar.
        const auto* areas = SushiAreaController::Instance();
        const bool outInTown = areas && !areas->IsInMainGameArea();
        // Set anew on each update, so a change of area needs no event. Another script that moves
        // this object would be overruled.
        RectTransform::Of(*this).SetAnchoredPosition(outInTown ? NOTICE_UNDER_THE_BAR : NOTICE_IN_THE_BAR);
    }
};

// Uses two nested objects: the outer one is moved between the bar and the town, and the inner one,
// the button, carries the SlidingNotice. That way the slide and the change of place do not write
// to the same transform.
ClosingNotice& AddClosingNotice(Canvas& canvas) {
    RectTransform& place = kit::AddRect(canvas, "ClosingNoticePlace", kit::Top(NOTICE_SIZE, NOTICE_IN_THE_BAR));
    place.Object().AddComponent<ClosingNoticePlace>();
    Button& button = kit::MakeButton(kit::AddRect(place, "ClosingNotice", kit::Stretch()), kit::ButtonStyle::Secondary);
    kit::AddIcon(*button.face, "Moon", Art("day/closing_moon"), kit::Left({84, 84}, {22, 0}));
    kit::AddIcon(*button.face, "Arrow", kit::Icon("arrow_right"), kit::Right({44, 44}, {-24, 0}));

    auto& notice = canvas.Object().AddComponent<ClosingNotice>();
    notice.notificationPanel = button.Object().AddComponent<SlidingNotice>();
    notice.notificationButton = button;
    // The text lies between the moon, which ends at 22 + 84 = 106, and the arrow, which takes the
    // last 68 pixels.
    notice.notificationText = kit::AddValue(*button.face, "Message", "", kit::Inset(116, 76, 8, 8), {.size = 26});
    return notice;
}

}  // namespace

void AddDaySummary(Stage& stage) {
    Canvas& canvas = kit::AddCanvas("DaySummaryCanvas", canvas_order::SUMMARY, &stage.functional);
    auto& summary = canvas.Object().AddComponent<DaySummaryPanel>();
    // Added from back to front: the notice, then the backdrop, then the board. Once the backdrop
    // is up it lies over the notice.
    summary.closingNotice = AddClosingNotice(canvas);
    summary.blackPanel = kit::AddBackdrop(canvas).Object();

    GameObject& board =
        kit::AddImage(canvas, "DaySummary", Art("day/summary_board"), kit::Center(BOARD_SIZE, {0, -24})).Object();
    summary.panelRoot = board;
    Image& ribbon = kit::AddImage(board, "Header", Art("day/ribbon"), kit::Top({820, 116}, {0, -2}));
    summary.headerRect = RectTransform::Of(ribbon);
    summary.titleText = kit::AddValue(ribbon, "Title", "", kit::Inset(76, 76, 8, 28),
                                      {.size = 50, .color = palette::PAPER, .outlined = true});
    AddFigures(summary, board);
    summary.lowStockList = AddLowStock(board);
    // Takes up 754 to 838 of the board's 900 pixels, 16 below the low-stock section, which ends at
    // 738.
    summary.okButton = kit::AddButton(board, "OK", "OK", kit::Bottom({300, 84}, {0, 62}));
    summary.buttonRect = RectTransform::Of(*summary.okButton);

    summary.sfxHelper = canvas.Object().AddComponent<SFXHelper>();
    summary.openSound = Sound("day/closing_chime");
    summary.statRevealSound = Sound("day/figure");
    summary.buttonSound = Sound("common/click");
}

}  // namespace game
