/*
 * Opens and closes the city map and sends the player on from it. Opening goes through the long
 * curtain, and ShowMapImmediate does the work while the screen is dark. A destination leads to
 * TravelTo, which hands CloseMap to the area controller as a callback. The sushi bar first checks
 * the bill and then the next day's conditions, and starts the new day once the map has closed.
 * isOpen holds the state that the rest goes by.
 */
#include "restaurant/areas/map/sushi_bar_map_panel.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/map_area_button.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/bills/bill_panel.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/tasks/daily_task_panel.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

void CloseBillPanel() {
    if (auto* panel = BillPanel::Instance(); panel && panel->IsOpen()) panel->HideImmediate();
}

// Without a bill manager nothing counts as unpaid, so the bar can still be opened.
bool IsBillOutstanding() {
    const auto* bills = BillManager::Instance();
    return bills && !bills->IsBillPaid();
}

// Asks about the day to come: on day 4 it checks whether day 5 can start. Without a progression
// manager no day is locked.
bool IsNextDayLocked() {
    const auto* progression = ProgressionManager::Instance();
    return progression && !progression->CanStartDay(progression->GetCurrentDay() + 1);
}

}  // namespace

bool IsCityMapOpen() {
    const auto* map = SushiBarMapPanel::Instance();
    return map && map->IsOpen();
}

void SushiBarMapPanel::Open() {
    if (instance) instance->OpenMap();
}

void SushiBarMapPanel::Close() {
    if (instance) instance->CloseMap();
}

void SushiBarMapPanel::OnCreate() {
    ReplaceInstance();
    // Brings the container, overlay and camera into the closed state, however the scene was set
    // up. OnMapClosed is not raised, since no map was open.
    HideImmediate();
}

void SushiBarMapPanel::OnStart() {
    BindDestinations();
    if (auto* bills = BillManager::Instance()) bills->OnBillPaid.Subscribe(this, &SushiBarMapPanel::UpdateSushiBarLock);
    if (auto* ledger = EventDataManager::Instance()) {
        // A closed map needs no refresh, because ShowMapImmediate fills in the texts each time it
        // opens.
        const auto refresh = [this] {
            if (isOpen) UpdateUI();
        };
        ledger->OnMoneyValueChanged.Subscribe(this, refresh);
        ledger->OnDayChanged.Subscribe(this, refresh);
    }
    if (auto* day = DayManager::Instance()) day->OnDayEnded.Subscribe(this, &SushiBarMapPanel::OpenMap);
}

void SushiBarMapPanel::BindDestinations() {
    if (sushiBarButton) sushiBarButton->OnButtonClicked.Subscribe(this, &SushiBarMapPanel::OnSushiBarClicked);
    if (houseButton) houseButton->OnButtonClicked.Subscribe(this, &SushiBarMapPanel::OnHouseClicked);

    using enum SushiAreaType;
    const std::pair<MapAreaButton*, SushiAreaType> places[] = {
        {groceryButton, Grocery}, {proteinShopButton, ProteinShop}, {blackMarketButton, BlackMarket},
        {casinoButton, Casino},   {toolShopButton, ToolShop},       {fishingButton, Fishing},
    };
    for (const auto& [button, place] : places) {
        // The click comes long after this loop has ended, so the area is copied into the action.
        if (button) button->OnButtonClicked.Subscribe(this, [this, area = place] { TravelTo(area); });
    }
}

void SushiBarMapPanel::OpenMap() {
    Log::Info("[MapPanel] OpenMap CALLED t={0:F2}", Time::RealNow());
    // Stands before the check, so the hand is emptied even when the map is already open.
    KitchenManager::EmptyHand();
    if (isOpen) return;

    auto* curtain = CurtainController::Instance();
    // Without a curtain the map appears at once.
    if (!curtain) return ShowMapImmediate();
    Log::Info("[MapPanel] TransitionLong START t={0:F2}", Time::RealNow());
    // isOpen stays false until this action runs at full dark. A second call in the meantime gets
    // past the check above, but the busy curtain drops it.
    curtain->TransitionLong([this] {
        Log::Info("[MapPanel] TransitionLong CALLBACK t={0:F2}", Time::RealNow());
        ShowMapImmediate();
    });
}

// Fills in the texts and the picture before the map is made visible, so that no old values show.
// The event comes last, when IsOpen is true and the tasks are refreshed, so listeners find the map
// complete.
void SushiBarMapPanel::ShowMapImmediate() {
    isOpen = true;
    UpdateUI();
    UpdateSeasonalMap();
    engine::SetActive(uiCamera, true);
    canvasGroup->SetShown(true);
    SetOverlayShown(true);
    engine::SetActive(mapContainer, true);
    Show();
    UpdateSushiBarLock();
    if (dailyTaskPanel) dailyTaskPanel->RefreshTasks();
    OnMapOpened.Raise();
}

// Changes the state without telling anyone. CloseMap adds the event and the tutorial report, which
// creation must not cause.
void SushiBarMapPanel::HideImmediate() {
    isOpen = false;
    engine::SetActive(mapContainer, false);
    SetOverlayShown(false);
    Hide({}, true);
    engine::SetActive(uiCamera, false);
    if (dailyTaskPanel) dailyTaskPanel->ClearAllItems();
}

void SushiBarMapPanel::SetOverlayShown(bool shown) {
    if (!backgroundOverlay) return;
    backgroundOverlay->Object().SetActive(shown);
    // While shown, the overlay also catches presses meant for what lies behind the map.
    backgroundOverlay->raycastTarget = shown;
    backgroundOverlay->SetAlpha(shown ? overlayAlpha : 0);
}

// On a closed map nothing happens, and onComplete does not run either. Otherwise the map is
// already hidden and IsOpen is false when the listeners hear of it, and onComplete comes after
// them and the tutorial.
void SushiBarMapPanel::CloseMap(const Action& onComplete) {
    if (!isOpen) return;
    CloseBillPanel();
    HideImmediate();
    OnMapClosed.Raise();
    ReportToTutorial(TutorialCompletion::MapAction);
    if (onComplete) onComplete();
}

void SushiBarMapPanel::UpdateUI() {
    const auto* ledger = EventDataManager::Instance();
    // Without a ledger all the texts stay as they are, the day included.
    if (!ledger) return;
    if (const auto* seasons = SeasonManager::Instance()) {
        // Joins the translated season and the day within it, as in "Spring 3".
        SetDynamicText(dayText, Format("{0} {1}", T(seasons->CurrentSeasonName()), seasons->DayInSeason()));
    }
    SetDynamicText(moneyText, Format("¥{0}", ledger->GetTotalMoneyInt()));
    SetDynamicText(dailyEarningsText, Format("{0}: ¥{1:F0}", T("Today"), ledger->GetDailyMoney()));
}

// Gives null without a season manager or when the season's sprite is not set. The button that
// opens the map calls this too, to read the picture ahead, so it must work while the map is
// closed.
SpritePtr SushiBarMapPanel::SeasonalPicture() const {
    const auto* seasons = SeasonManager::Instance();
    if (!seasons) return nullptr;
    // The order has to match the one by which PerSeason is indexed: spring, summer, autumn,
    // winter.
    const PerSeason<SpritePtr> pictures{{springMapSprite, summerMapSprite, autumnMapSprite, winterMapSprite}};
    return pictures[seasons->CurrentSeason()];
}

void SushiBarMapPanel::UpdateSeasonalMap() {
    // Without a picture for the season the image keeps the one it has.
    if (const SpritePtr picture = SeasonalPicture(); mapImage && picture) mapImage->SetSprite(picture);
}

void SushiBarMapPanel::UpdateSushiBarLock() {
    // Always pressable: a refused press is how the player learns what is missing.
    if (sushiBarButton) sushiBarButton->SetInteractable(true);
}

// The unpaid bill is checked first, so when both conditions fail the player sees the bill's
// warning. Either warning leaves the map open, and without a bill panel a refused press shows
// nothing.
void SushiBarMapPanel::OnSushiBarClicked() {
    CloseBillPanel();
    auto* panel = BillPanel::Instance();
    if (IsBillOutstanding()) {
        if (panel) panel->OpenWithWarning();
    } else if (IsNextDayLocked()) {
        if (panel) panel->OpenWithIngredientWarning();
    } else {
        // The new day is begun by CloseMap as its last step, so OnNewDayStarted is raised with the
        // map already closed.
        TravelTo(SushiAreaType::Order, [this] { StartNewDay(); });
    }
}

void SushiBarMapPanel::OnHouseClicked() {
    if (auto* panel = BillPanel::Instance()) panel->Open();
}

void SushiBarMapPanel::TravelTo(SushiAreaType area, Action onClosed) {
    CloseBillPanel();
    // Holds its own copy of onClosed, since the area controller may run it after this method has
    // returned.
    const Action leave = [this, onClosed] { CloseMap(onClosed); };
    auto* areas = SushiAreaController::Instance();
    // Without an area controller there is nowhere to go, but the map still closes and onClosed
    // still runs.
    areas ? areas->ChangeAreaWithCallback(area, leave, true, true) : leave();
}

// Resets the bill before the day begins. The ledger's day is advanced from here only when there is
// no day manager, and OnNewDayStarted is raised in either case.
void SushiBarMapPanel::StartNewDay() {
    if (auto* bills = BillManager::Instance()) bills->ResetForNewDay();
    if (auto* day = DayManager::Instance()) {
        day->StartNewDay();
    } else if (auto* ledger = EventDataManager::Instance()) {
        ledger->IncrementDay();
    }
    OnNewDayStarted.Raise();
}

}  // namespace game
