/*
 * Builds the two things the player deals with on the city map: the bill window and the sliding
 * task list. The bill is a world canvas inside the map's tree, seen through the map camera, with
 * the paper and a warning box hung from one shared window object. The task list is a screen canvas
 * outside that tree, so the map is given a pointer to it. The builders lay out empty widgets and
 * pass them, with colours and sounds, to BillPanel, DailyTaskPanel and TaskDrawer, which do the
 * work at run time.
 */
#include "scenes/restaurant/day/map_panels.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/day/bills/bill_panel.h"
#include "restaurant/day/panels/sliding_notice.h"
#include "restaurant/day/tasks/daily_task_panel.h"
#include "restaurant/day/tasks/task_drawer.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/floor_plan.h"
#include "scenes/restaurant/game_scene.h"

namespace game {
namespace {

constexpr int ABOVE_THE_CITY = 10;
const Vec2 WHOLE_CITY{3000, 1200};
constexpr float TASK_HEADER_HEIGHT = 96;
constexpr float TASK_HEIGHT = 72;
/// There is no debt: a day whose bill is out of reach is played again, with what it earned kept.
constexpr const char* HOW_TO_GO_ON =
    "Play the day again to earn more: pause, choose Save and Quit, then Continue. You keep your money.";

// Fills the paper's half of the BillPanel. The rows are placed by hand in 660 pixels: amount 166
// to 250, balance 250 to 300, rule 312 to 318, status 330 to 386, advice 390 to 494. Pay stands 62
// above the bottom and is 92 tall, so it begins at 506, 12 below the advice.
void AddBillPaper(BillPanel& bill, const RectTransform& window) {
    Image& paper = kit::AddImage(window, "Paper", Art("day/bill_paper"), kit::Center({648, 660}));
    paper.raycastTarget = true;
    kit::AddLabel(paper, "Title", "Daily Bill", kit::Top({360, 84}, {-4, -52}), {.size = 48});
    bill.closeButton = kit::AddIconButton(paper, "Close", kit::Icon("close"), kit::TopRight({76, 76}, {-38, -54}));
    // From the top of the paper down: the amount, the balance, a rule, the state of the bill and, above Pay with a gap
    // to spare, how to go on.
    bill.billAmountText = kit::AddValue(paper, "Amount", "", kit::TopBand(84, 166, 48), {.size = 46});
    bill.currentMoneyText =
        kit::AddValue(paper, "Balance", "", kit::TopBand(50, 250, 48), {.size = 32, .color = palette::MUTED});
    kit::AddImage(paper, "Rule", Art("day/bill_rule"), kit::Top({524, 6}, {-4, -312}));
    bill.statusText = kit::AddValue(paper, "Status", "", kit::TopBand(56, 330, 48), kit::HEADING);
    Label& howToGoOn = kit::AddLabel(paper, "HowToGoOn", HOW_TO_GO_ON, kit::TopBand(104, 390, 56), {.size = 26});
    // The advice is long for its 104 pixel band, so its size may drop from 26 to 20 before it
    // would run towards the Pay button.
    howToGoOn.ShrinkToFit(20);
    // Handed over as an object, not as a label: its wording is fixed, so the panel has just its
    // visibility to decide.
    bill.howToGoOn = howToGoOn.Object();
    bill.payButton = kit::AddValueButton(paper, "Pay", "", kit::Bottom({340, 92}, {-4, 62}));
    bill.payButtonText = kit::CaptionOf(*bill.payButton);
    bill.canAffordColor = palette::GOOD;
    bill.cantAffordColor = palette::BAD;
    bill.paidColor = palette::INDIGO;
}

/// Beside the bill, and as tall as its list.
void AddBillWarning(BillPanel& bill, const RectTransform& window) {
    // The box is 540 wide around x 630, so it starts at 360, which is 36 pixels right of the
    // paper's edge at 324. Its height is 0 here because the SizeFitter sets it from the contents.
    ColumnLayout& box = kit::AddColumn(window, "Warning", kit::Center({540, 0}, {630, 0}));
    box.padding = Padding::Sides(40, 40);
    box.controlChildWidth = box.controlChildHeight = box.expandChildWidth = true;
    box.Object().AddComponent<SizeFitter>();
    kit::MakePanel(box, kit::PanelStyle::Indigo).raycastTarget = false;
    // The column controls its children's sizes, so the icon states its 64 pixels through a
    // LayoutElement as well; the size in its place alone would not hold.
    kit::AddIcon(box, "Icon", kit::Icon("warning"), kit::Sized(64, 64))
        .Object()
        .AddComponent<LayoutElement>()
        .preferredSize = Vec2(64);

    bill.warningBox = box.Object().AddComponent<SlidingNotice>();
    // 460 is the box's 540 less the padding of 40 on either side.
    bill.warningText = kit::AddValue(box, "Message", "", kit::Sized(460, 0), {.size = 30, .align = TextAlign::Left});
    bill.warningColor = palette::PAPER;
}

// Makes one inactive row. Unlike the low-stock row of the day summary, it carries no component
// that points to its parts, so code that fills it has to look up the icon and label among the
// children. Keep their names, types and order in step with that code.
GameObject& MakeTaskRow() {
    GameObject& row = GameObject::CreateInactive("Task");
    kit::SetPlace(row, kit::Sized(480, TASK_HEIGHT));
    kit::AddImage(row, "Card", Art("day/summary_card"), kit::Stretch());
    kit::AddIcon(row, "Icon", nullptr, kit::Left({52, 52}, {12, 0}).Pivoted(anchor::CENTER));
    kit::AddValue(row, "Label", "", kit::Inset(76, 12, 4, 4), kit::BODY_LEFT);
    return row;
}

}  // namespace

void AddBillWindow(Stage& stage) {
    Canvas& canvas = kit::AddWorldCanvas(*stage.map, "BillCanvas", floor_plan::MAP, WHOLE_CITY, ABOVE_THE_CITY);
    canvas.worldCamera = stage.mapCamera;
    auto& bill = canvas.Object().AddComponent<BillPanel>();
    bill.followCamera = stage.mapCamera;
    bill.backdrop = kit::AddBackdrop(canvas);
    // The backdrop is there to be seen, not clicked: pointer events pass through it, while the
    // paper stops those that land on it.
    bill.backdrop->raycastTarget = false;

    // A point without size in the middle of the canvas. Paper and warning are placed relative to
    // it, so panelRoot covers both at once.
    const RectTransform& window = kit::AddRect(canvas, "Bill", kit::Center({}));
    bill.panelRoot = window.Object();
    AddBillPaper(bill, window);
    AddBillWarning(bill, window);

    bill.sfxHelper = canvas.Object().AddComponent<SFXHelper>();
    bill.openSound = Sound("common/page");
    bill.paySound = Sound("day/stamp");
}

void AddTaskList(Stage& stage) {
    // Outside the map's tree, since it has to start with the scene.
    Canvas& canvas = kit::AddCanvas("TaskCanvas", canvas_order::STATUS - 1, &stage.functional);
    // Starts at its collapsed height, the header alone. Its top at 100 clears the status pills,
    // which end at 90. Season details open over the same corner from 96 down, and the canvas order
    // one below the status display keeps the list behind them.
    Image& sheet =
        kit::AddPanel(canvas, "DailyTasks", kit::TopLeft({540, TASK_HEADER_HEIGHT}, {24, -100}), kit::PanelStyle::Card);
    auto& tasks = sheet.Object().AddComponent<DailyTaskPanel>();
    stage.map->dailyTaskPanel = tasks;
    tasks.headerIcon = kit::AddIcon(sheet, "HeaderIcon", nullptr, kit::TopLeft({56, 56}, {26, -18}));
    tasks.headerText =
        kit::AddValue(sheet, "Header", "", kit::TopLeft({380, 64}, {92, -14}), {.size = 32, .align = TextAlign::Left});
    kit::AddIcon(sheet, "Arrow", kit::Icon("arrow_down"), kit::TopRight({36, 36}, {-28, -28}));

    ColumnLayout& rows = kit::AddColumn(sheet, "Rows", kit::TopBand(0, TASK_HEADER_HEIGHT - 8), 8);
    tasks.taskContainer = rows.Object();
    // The function is stored, not a finished row, so rows can be made as they are needed.
    tasks.taskItemTemplate = MakeTaskRow;
    tasks.pendingIcon = Art("day/task_pending");
    tasks.completedIcon = Art("day/task_done");
    tasks.pendingTextColor = palette::PLUM;
    tasks.completedTextColor = palette::GOOD;
    tasks.sfxHelper = canvas.Object().AddComponent<SFXHelper>();
    tasks.taskCompleteSound = Sound("common/success");

    auto& drawer = sheet.Object().AddComponent<TaskDrawer>();
    tasks.drawer = drawer;
    // The same object as tasks.taskContainer, reached here through a CanvasGroup, which lets the
    // drawer treat the rows as one.
    drawer.taskContainer = rows.Object().AddComponent<CanvasGroup>();
    drawer.collapsedHeight = TASK_HEADER_HEIGHT;
    drawer.taskItemHeight = TASK_HEIGHT;
    // Read back from the column so that the drawer's sums match the real layout: three rows take 3
    // * 72 + 2 * 8 = 232 pixels.
    drawer.taskSpacing = rows.spacing;
    drawer.expandExtraPadding = 24;  // Our rows carry their own spacing; this is the drawer's bottom margin.
}

}  // namespace game
