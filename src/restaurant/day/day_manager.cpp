/*
 * Counts the day's clock down and, once it reaches 0, holds the day open in a wait state until the
 * customers are gone and the cleaning is done. Each update advances the clock first and then the
 * wait, from customers to cleanup to EndDay. The clock, stopTimer and wait are shared by these
 * steps, and InitializeDay resets all three. On start and on each new day the day is set up first,
 * then its recipe is unlocked, and the stations are refreshed after that so that they see the
 * unlock.
 */
#include "restaurant/day/day_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/core/game_canvas.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/cleanup.h"
#include "restaurant/day/panels/day_end_map_panel.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/shops/grocery_herb.h"
#include "restaurant/day/shops/grocery_ingredient.h"
#include "restaurant/day/shops/tool_shop_item.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/records/tool_data.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/stations/frying/fryable_ingredient_station.h"
#include "restaurant/stations/tea/tea_herb_station.h"

namespace game {
namespace {

void RunLogged(std::string_view name, const Action& step) {
    Log::Info("[DayManager] {0} begin", name);
    step();
    Log::Info("[DayManager] {0} end", name);
}

/// A load raises no unlock events, so a grill or pan that has already hidden itself must be brought back.
void ApplyPendingLoad() {
    SushiSaveManager::ApplyPendingLoad();
    if (const auto* progression = ProgressionManager::Instance()) {
        for (const ToolData* tool : progression->UnlockedTools()) ProgressionManager::ActivateToolObjects(tool->toolID);
    }
}

void UnlockDayRecipe() {
    if (auto* progression = ProgressionManager::Instance()) progression->UnlockDayRecipe();
}

template <class Station>
void RefreshAll() {
    // Inactive stations are included, as one that is switched off would otherwise keep its old
    // state.
    ForEach<Station>([](Station& station) { station.RefreshState(); }, Include::Inactive);
}

void EnterDayEndState() {
    if (auto* game = GameManager::Instance()) game->ShowDayEndScreen();
}

}  // namespace

int DayManager::CurrentDay() const {
    return Today();
}

bool DayManager::HasActiveCustomers() {
    const auto* seating = CustomerManager::Instance();
    return seating && seating->ActiveCustomerCount() > 0;
}

bool DayManager::HasPendingCleanup() {
    return IsCleanupPending();
}

void DayManager::StartNewDay() {
    // The day number moves first, because InitializeDay picks the plan by CurrentDay.
    if (auto* ledger = EventDataManager::Instance()) ledger->IncrementDay();
    EventDataManager::TriggerDayEnded();
    dayTimerMultiplier = 1;
    InitializeDay();
    UnlockDayRecipe();
    RefreshAllKitchenStations();
    OnDayStarted.Raise();
    GameCanvas::SaveOrShowNotice();
}

void DayManager::SetDay(int day) {
    if (auto* ledger = EventDataManager::Instance()) ledger->SetDay(day);
    InitializeDay();
}

void DayManager::AddTime(float seconds, bool resumeExpiredTimer) {
    if (seconds <= 0) return;
    // Read before the seconds are added, which would hide the expiry. From 0, adding 30 leaves 30
    // on a stopped clock unless resumeExpiredTimer is set; then the clock runs again and the wait
    // is dropped, so the reopened shop does not go on to end its day.
    const bool hadExpired = dayTimer <= 0;
    dayTimer += seconds;
    if (!hadExpired || !resumeExpiredTimer) return;

    stopTimer = false;
    wait = Wait::Nothing;
    auto* game = GameManager::Instance();
    if (game && game->CurrentState() == GameState::DayEnd) game->StartGame();
}

void DayManager::ForceEndDay() {
    // Exactly 0, whatever the last frame left, so that DayProgress gives 1 and, with the clock
    // stopped, IsClosingTime holds.
    dayTimer = 0;
    stopTimer = true;
    TryEndDay();
}

void DayManager::ResumeTimer() {
    // An expired clock stays stopped; running it would call ForceEndDay again on the next update.
    if (dayTimer > 0) stopTimer = false;
}

void DayManager::ShowEndDayUI() {
    SushiBarMapPanel::Open();
    EnterDayEndState();
}

void DayManager::OnSummaryConfirmed() {
    OnDayEnded.Raise();
    DayEndMapPanel::OpenMap();
}

void DayManager::RefreshAllKitchenStations() {
    RefreshAll<IngredientStation>();
    RefreshAll<GroceryIngredient>();
    ForEach<FryableIngredientStation>(std::mem_fn(&FryableIngredientStation::RefreshUnlockStatus), Include::Inactive);
    RefreshAll<ToolShopItem>();
    RefreshAll<TeaHerbStation>();
    RefreshAll<GroceryHerb>();
}

void DayManager::OnCreate() {
    std::ignore = ClaimInstance();
}

void DayManager::OnStart() {
    // The load comes first, so that the steps below work on the loaded state.
    RunLogged("ApplyPendingLoad", ApplyPendingLoad);
    RunLogged("InitializeDay", [this] { InitializeDay(); });
    RunLogged("UnlockDayRecipe", UnlockDayRecipe);
    RunLogged("RefreshAllKitchenStations", RefreshAllKitchenStations);
    // The first morning of a new game is saved as every later one is, once the other starts have stocked the kitchen.
    if (SushiSaveManager::TakeNewGame()) CallAfter(0, GameCanvas::SaveOrShowNotice);
}

void DayManager::OnUpdate() {
    UpdateDayTime();
    // Two separate tests instead of an else, so a clean shop ends its day in the same update that
    // finds the last customer gone.
    if (IsWaitingForCustomers() && !HasActiveCustomers()) wait = Wait::ForCleanup;
    if (IsWaitingForCleanup() && !HasPendingCleanup()) EndDay();
}

void DayManager::InitializeDay() {
    const auto* progression = ProgressionManager::Instance();
    const DayProgressionData* config = progression ? progression->GetDayConfig(CurrentDay()) : nullptr;
    // Without a plan, or with a length of 0, the previous length stays in force.
    if (config && config->dayDuration > 0) dayDuration = config->dayDuration;
    stopTimer = false;
    wait = Wait::Nothing;
    dayTimer = dayDuration;
    if (auto* tracker = DaySummaryTracker::Instance()) tracker->ResetDay();
}

void DayManager::UpdateDayTime() {
    if (stopTimer) return;
    dayTimer -= Time::Delta() * dayTimerMultiplier;
    if (dayTimer <= 0) ForceEndDay();
}

void DayManager::TryEndDay() {
    if (HasActiveCustomers()) {
        wait = Wait::ForCustomers;
    } else if (HasPendingCleanup()) {
        wait = Wait::ForCleanup;
    } else {
        EndDay();
    }
}

void DayManager::EndDay() {
    // Cleared before the summary opens, so that later updates do not end the day again.
    wait = Wait::Nothing;
    DaySummaryPanel::ShowSummary();
    EnterDayEndState();
}

}  // namespace game
