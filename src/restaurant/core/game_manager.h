#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/core/game_state.h"

namespace game {

class CustomerManager;
class DayManager;
class EventDataManager;
class GlobalActionManager;
class PauseManager;
class TooltipSystem;

/// The game scene's coarse state, and the place where its other managers are found. It shares its object with the day
/// manager. The M key is a developer's gift of money.
class GameManager : public Component, public StaticInstance<GameManager> {
public:
    using GameState = game::GameState;

    Ref<GameObject> mapPanel;
    Event<GameState> OnGameStateChanged;
    Event<> OnGameStarted;

    GameState CurrentState() const { return currentState; }
    GameState PreviousState() const { return previousState; }
    bool IsPlaying() const { return currentState == GameState::Playing; }
    /// The cancel key pauses without changing the state; this sees both.
    bool IsPaused() const;
    bool IsGameActive() const { return IsPlaying() || currentState == GameState::Paused; }
    bool CanReceiveInput() const { return IsPlaying() && !IsPaused(); }

    void SetGameState(GameState newState);
    void StartGame();
    void RestartGame();
    void GoToMainMenu() { SetGameState(GameState::Menu); }
    void ShowDayEndScreen() { SetGameState(GameState::DayEnd); }
    /// Both do nothing without a pause manager.
    void PauseGame();
    void ResumeGame();

    GlobalActionManager* GetGlobalActionManager() const { return globalActionManager; }
    TooltipSystem* GetTooltipSystem() const { return tooltipSystem; }
    EventDataManager* GetEventDataManager() const { return eventDataManager; }
    DayManager* GetDayManager() const { return dayManager; }
    CustomerManager* GetCustomerManager() const;
    PauseManager* GetPauseManager() const { return pauseManager; }

    /// Without a ledger there is no money, and nothing happens.
    int GetCurrentMoney() const { return FloorToInt(GetCurrentMoneyFloat()); }
    float GetCurrentMoneyFloat() const;
    void AddMoney(int amount);
    bool TrySpendMoney(int amount);
    void SpendMoney(int amount);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FindManagers();
    void OnDayEndedHandler();

    GameState currentState = GameState::Loading;
    GameState previousState = GameState::Loading;
    Ref<GlobalActionManager> globalActionManager;
    Ref<TooltipSystem> tooltipSystem;
    Ref<EventDataManager> eventDataManager;
    Ref<DayManager> dayManager;
    Ref<PauseManager> pauseManager;
};

}  // namespace game
