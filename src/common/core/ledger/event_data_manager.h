#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The restaurant's ledger: the day number and the balance in yen. It outlives scenes, so both carry over from one
/// game to the next until a new game resets them or a load replaces them.
class EventDataManager : public Component, public SceneInstance<EventDataManager> {
public:
    float startingMoney = 1000;

    Event<> OnDayEnded;                ///< Raised as the next day begins, after the number has moved on.
    Event<float> OnMoneyValueChanged;  ///< The signed change; 0 when the balance was replaced.
    Event<int> OnDayChanged;

    /// Both do nothing without a ledger.
    static void TriggerDayEnded();
    static void TriggerMoneyValueChanged(float value);

    int GetCurrentDay() const { return currentDay; }
    void IncrementDay();
    /// From 1 to a ceiling that only keeps the arithmetic on a hand-edited day from overflowing.
    void SetDay(int day);
    /// What `SetDay` and `SetMoney` make of a stored value, for whatever shows one before it is loaded.
    static int BoundedDay(int day);
    static float BoundedMoney(float amount);

    float GetTotalMoney() const { return totalMoney; }
    int GetTotalMoneyInt() const { return FloorToInt(totalMoney); }
    /// The net change since the day began.
    float GetDailyMoney() const { return dailyMoney; }
    bool HasEnoughMoney(float amount) const { return amount <= totalMoney; }

    /// Amounts of 0 or less are ignored. `SpendMoney` overdraws; `TrySpendMoney` refuses to.
    void AddMoney(float amount);
    void SpendMoney(float amount);
    bool TrySpendMoney(float amount);
    /// At least 0.
    void SetMoney(float amount);

    void ResetForNewGame();

private:
    void OnCreate() override;
    void OnStart() override { AnnounceValues(); }
    void Book(float change);
    void AnnounceValues();

    int currentDay = 1;
    float totalMoney = startingMoney;
    float dailyMoney = 0;
};

}  // namespace game
