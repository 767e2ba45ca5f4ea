/*
 * Creates the objects that run the days of the campaign and, in a separate step, the panels that
 * show them. Campaign::Shipped() supplies the numbers: the season length, the day configurations
 * and the bills go from it into the managers. Start order is set by execution order where it
 * matters, not by the order of creation. Managers and panels are not linked to one another here;
 * both receive the same stage.
 */
#include "scenes/restaurant/day/day.h"

#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/campaign/campaign.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/money/spend_money_text.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/seasons/seasonal_mechanic_manager.h"
#include "restaurant/day/seasons/spring_mechanic.h"
#include "restaurant/day/seasons/summer_mechanic.h"
#include "restaurant/day/seasons/winter_mechanic.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "scenes/common/palette.h"
#include "scenes/restaurant/day/announcements.h"
#include "scenes/restaurant/day/map_panels.h"
#include "scenes/restaurant/day/status_display.h"
#include "scenes/restaurant/day/summary.h"
#include "scenes/restaurant/game_scene.h"

namespace game {
namespace {

/// The calendar may announce a season as it starts, and the day manager then loads the saved game. Whoever listens to
/// either must have started before.
constexpr int AFTER_LISTENERS = 50;
// Higher numbers start later: listeners left at the default order come first, then the calendar at
// 50, then the day manager at 100. A new listener has to stay below 50 to hear the first season
// announced.
constexpr int AFTER_CALENDAR = 100;

void AddSeasons(GameObject& parent, const Campaign& campaign) {
    GameObject& seasons = parent.AddChild("Seasons");
    auto& calendar = seasons.AddComponent<SeasonManager>();
    calendar.daysPerSeason = campaign.daysPerSeason;
    calendar.SetExecutionOrder(AFTER_LISTENERS);
    // The rules share the calendar's object but keep their default order, so they are ready before
    // the calendar starts.
    seasons.AddComponent<SeasonalMechanicManager>();
    seasons.AddComponent<SpringMechanic>();
    seasons.AddComponent<SummerMechanic>();
    seasons.AddComponent<AutumnMechanic>();
    seasons.AddComponent<WinterMechanic>();
}

}  // namespace

void BuildDayManagers(Stage& stage, GameObject& gameManager) {
    const Campaign& campaign = Campaign::Shipped();
    // Created as an object of its own, not below the stage's functional object like the calendar,
    // the bills and the day's counters.
    auto& progression = GameObject::Create("ProgressionManager").AddComponent<ProgressionManager>();
    progression.SetCatalogue(Catalogue::Shipped());
    progression.dayConfigs = campaign.DayConfigs();

    AddSeasons(stage.functional, campaign);
    auto& bills = stage.functional.AddChild("BillManager").AddComponent<BillManager>();
    bills.dailyBills = campaign.dailyBills;
    bills.repeatLastBill = campaign.repeatLastBill;
    stage.functional.AddChild("DaySummaryTracker").AddComponent<DaySummaryTracker>();

    auto& spending = stage.functional.AddChild("Spending").AddComponent<SpendMoneyText>();
    spending.fontSize = 7;  // Large enough to read at the game's zoom in our font.
    spending.outline.color = palette::PAPER;

    gameManager.AddComponent<DayManager>().SetExecutionOrder(AFTER_CALENDAR);
}

// Needs stage.functional, stage.map and stage.mapCamera to be set already, because the bill window
// is built inside the map and the task list registers itself with it.
void BuildDayPanels(Stage& stage) {
    AddStatusDisplay(stage);
    AddDaySummary(stage);
    AddAnnouncements(stage);
    AddBillWindow(stage);
    AddTaskList(stage);
}

}  // namespace game
