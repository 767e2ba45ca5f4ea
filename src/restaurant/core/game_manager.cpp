#include "restaurant/core/game_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tooltip_system.h"
#include "engine/input/input.h"
#include "restaurant/core/global_action_manager.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"

namespace game {
namespace {

constexpr float DEVELOPER_MONEY = 500;

}  // namespace

void GameManager::OnCreate() {
    Log::Info("[GameManager] Create begin");
    if (!ClaimInstance()) return;
    FindManagers();
    Time::SetScale(1);
    tooltipSystem->isTargetHidden = [](const ITooltipInteractable& target) {
        return DaySummaryPanel::IsBlockingInput() || DryingMinigame::HidesTooltipOf(target);
    };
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

void GameManager::SetGameState(GameState newState) {
    if (newState == currentState) return;
    previousState = std::exchange(currentState, newState);
    OnGameStateChanged.Raise(newState);
}

void GameManager::StartGame() {
    SetGameState(GameState::Playing);
    OnGameStarted.Raise();
}

void GameManager::RestartGame() {
    Time::SetScale(1);
    StartGame();
}

void GameManager::PauseGame() {
    if (!pauseManager) return;
    pauseManager->PauseGame();
    SetGameState(GameState::Paused);
}

void GameManager::ResumeGame() {
    if (!pauseManager) return;
    pauseManager->ContinueGame();
    SetGameState(GameState::Playing);
}

void GameManager::OnDayEndedHandler() {
    if (currentState == GameState::DayEnd) SetGameState(GameState::Playing);
}

CustomerManager* GameManager::GetCustomerManager() const {
    return CustomerManager::Instance();
}

float GameManager::GetCurrentMoneyFloat() const {
    const auto* ledger = EventDataManager::Instance();
    return ledger ? ledger->GetTotalMoney() : 0;
}

void GameManager::AddMoney(int amount) {
    if (auto* ledger = EventDataManager::Instance()) ledger->AddMoney(amount);
}

bool GameManager::TrySpendMoney(int amount) {
    auto* ledger = EventDataManager::Instance();
    return ledger && ledger->TrySpendMoney(amount);
}

void GameManager::SpendMoney(int amount) {
    if (auto* ledger = EventDataManager::Instance()) ledger->SpendMoney(amount);
}

}  // namespace game
