/*
 * Holds the scene's coarse state and gives other code one place to reach the managers and the
 * money. OnCreate claims the instance, looks up the managers and hooks into tooltips and the day's
 * end; OnStart then enters Playing. State changes go through SetGameState, which tells the
 * listeners, while stopping time for a pause is left to the pause manager. Money is not kept here:
 * the money methods pass on to the ledger, and cope with its absence.
 */
#include "restaurant/core/game_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tooltip_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "restaurant/core/global_action_manager.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/kitchen/mat/mat_button.h"
#include "restaurant/tutorial/highlights/lone_arrow.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "restaurant/tutorial/tutorial_panel.h"

namespace game {
namespace {

constexpr float DEVELOPER_MONEY = 500;
/// World units: how far a lesson's arrow bobs above where it hangs.
constexpr float ARROW_BOB = 0.35f;

/// Where a tooltip's card should not lie: over the arrows of a lesson, all the way that they bob, under the lesson's
/// text and its chef, which are drawn over the card, or over the mat's buttons.
std::vector<Rect> PlacesToKeepClear() {
    std::vector<Rect> places;
    const Camera* camera = Camera::Main();
    if (!camera) return places;
    const auto onScreen = [camera](const Rect& world) {
        const Vec2 one = camera->WorldToScreen(world.min);
        const Vec2 other = camera->WorldToScreen(world.max);
        // The projection may turn an axis round, so the corners are sorted again to keep the
        // smaller coordinates in min.
        return Rect{glm::min(one, other), glm::max(one, other)};
    };
    ForEach<LoneArrow>([&](const LoneArrow& marker) {
        const auto* picture =
            marker.arrow && marker.arrow->IsActive() ? marker.arrow->GetComponent<SpriteRenderer>() : nullptr;
        if (!picture) return;
        // The bob is added in world units, before the projection, so it scales with the camera's
        // zoom. A picture from y 1 to 2 keeps 0.65 to 2.35 clear.
        Rect reach = picture->Bounds();
        reach.min.y -= ARROW_BOB;
        reach.max.y += ARROW_BOB;
        places.push_back(onScreen(reach));
    });
    if (const auto* tutorial = TutorialManager::Instance(); tutorial && tutorial->tutorialPanel)
        std::ranges::copy(tutorial->tutorialPanel->ScreenPlaces(), std::back_inserter(places));
    ForEach<MatButton>([&](const MatButton& button) {
        const auto* picture = button.GetComponent<SpriteRenderer>();
        if (picture && button.Object().IsActive()) places.push_back(onScreen(picture->Bounds()));
    });
    return places;
}

}  // namespace

void GameManager::OnCreate() {
    Log::Info("[GameManager] Create begin");
    // Without the claim it stops here, so that an object which is not the instance neither resets
    // time nor subscribes to the day's end.
    if (!ClaimInstance()) return;
    // Must come before the hooks below, which use the references it fills.
    FindManagers();
    Time::SetScale(1);
    tooltipSystem->isTargetHidden = [](const ITooltipInteractable& target) {
        return DaySummaryPanel::IsBlockingInput() || DryingMinigame::HidesTooltipOf(target);
    };
    tooltipSystem->placesToKeepClear = PlacesToKeepClear;
    if (eventDataManager) eventDataManager->OnDayEnded.Subscribe(this, &GameManager::OnDayEndedHandler);
    Log::Info("[GameManager] Create end");
}

void GameManager::FindManagers() {
    globalActionManager = GlobalActionManager::Instance();
    tooltipSystem = TooltipSystem::Instance();
    eventDataManager = EventDataManager::Instance();
    dayManager = GetComponent<DayManager>();
    pauseManager = PauseManager::Instance();
}

void GameManager::OnStart() {
    Log::Info("[GameManager] Start begin");
    // At OnCreate the pause manager may not have registered itself yet, as it does so in its own
    // OnCreate; hence the second look.
    if (!pauseManager) pauseManager = PauseManager::Instance();
    SetActive(mapPanel, true);
    StartGame();
    Log::Info("[GameManager] Start end");
}

void GameManager::OnUpdate() {
    if (!Input::Pressed(Key::M)) return;
    auto* ledger = EventDataManager::Instance();
    if (!ledger) return;
    ledger->AddMoney(DEVELOPER_MONEY);
    Log::Info("[GameManager] M: {0:F0} money added, {1:F0} in all", DEVELOPER_MONEY, ledger->GetTotalMoney());
}

bool GameManager::IsPaused() const {
    return currentState == GameState::Paused || (pauseManager && pauseManager->Paused());
}

// Setting the state already held raises no event and keeps previousState. Otherwise both fields
// are changed before the event, so a listener that asks sees the new state: from Playing to
// DayEnd, it finds DayEnd current and Playing previous.
void GameManager::SetGameState(GameState newState) {
    if (newState == currentState) return;
    previousState = std::exchange(currentState, newState);
    OnGameStateChanged.Raise(newState);
}

void GameManager::StartGame() {
    SetGameState(GameState::Playing);
    OnGameStarted.Raise();
}

// When the state is already Playing, OnGameStateChanged stays silent, but OnGameStarted is still
// raised; a listener that must notice a restart needs the latter.
void GameManager::RestartGame() {
    Time::SetScale(1);
    StartGame();
}

void GameManager::PauseGame() {
    if (!pauseManager) return;
    // Time stops before the state changes, so listeners to the change find the pause already in
    // force.
    pauseManager->PauseGame();
    SetGameState(GameState::Paused);
}

void GameManager::ResumeGame() {
    if (!pauseManager) return;
    pauseManager->ContinueGame();
    SetGameState(GameState::Playing);
}

void GameManager::OnDayEndedHandler() {
    // Only the day-end screen gives way to play; a day that ends in another state leaves that
    // state alone.
    if (currentState == GameState::DayEnd) SetGameState(GameState::Playing);
}

CustomerManager* GameManager::GetCustomerManager() const {
    return CustomerManager::Instance();
}

float GameManager::GetCurrentMoneyFloat() const {
    // The ledger is looked up on each call, not taken from the reference found in OnCreate, so one
    // that appears later still counts.
    const auto* ledger = EventDataManager::Instance();
    return ledger ? ledger->GetTotalMoney() : 0;
}

void GameManager::AddMoney(int amount) {
    if (auto* ledger = EventDataManager::Instance()) ledger->AddMoney(amount);
}

bool GameManager::TrySpendMoney(int amount) {
    auto* ledger = EventDataManager::Instance();
    // Without a ledger the answer is false, as for a purchase that cannot be paid.
    return ledger && ledger->TrySpendMoney(amount);
}

void GameManager::SpendMoney(int amount) {
    if (auto* ledger = EventDataManager::Instance()) ledger->SpendMoney(amount);
}

}  // namespace game
