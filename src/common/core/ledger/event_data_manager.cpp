/*
 * Holds the day and the balance and raises an event on changes so that displays can follow. Gains
 * and expenses pass through one booking method that moves the balance and the day's net together.
 * Replacing the balance bypasses it and leaves the day's net untouched.
 */
#include "common/core/ledger/event_data_manager.h"

namespace game {

void EventDataManager::OnCreate() {
    // The starting money is applied only by the object that succeeds in claiming the instance.
    if (ClaimPersistentInstance()) totalMoney = startingMoney;
}

void EventDataManager::TriggerDayEnded() {
    if (auto* ledger = Instance()) ledger->OnDayEnded.Raise();
}

void EventDataManager::TriggerMoneyValueChanged(float value) {
    if (auto* ledger = Instance()) ledger->OnMoneyValueChanged.Raise(value);
}

void EventDataManager::IncrementDay() {
    // Cleared before the day event, so its listeners already read 0 for the new day.
    dailyMoney = 0;
    SetDay(currentDay + 1);
}

void EventDataManager::SetDay(int day) {
    // At the ceiling an increment leaves the day unchanged, though the event is still raised.
    currentDay = BoundedDay(day);
    OnDayChanged.Raise(currentDay);
}

int EventDataManager::BoundedDay(int day) {
    constexpr int LAST_DAY = 1'000'000;
    return std::clamp(day, 1, LAST_DAY);
}

float EventDataManager::BoundedMoney(float amount) {
    return std::max(amount, 0.f);
}

void EventDataManager::AddMoney(float amount) {
    if (amount > 0) Book(amount);
}

void EventDataManager::SpendMoney(float amount) {
    if (amount > 0) Book(-amount);
}

bool EventDataManager::TrySpendMoney(float amount) {
    // Having exactly the amount is enough: 500 can be spent from 500.
    if (!HasEnoughMoney(amount)) return false;
    SpendMoney(amount);
    return true;
}

void EventDataManager::SetMoney(float amount) {
    totalMoney = BoundedMoney(amount);
    OnMoneyValueChanged.Raise(0);
}

void EventDataManager::ResetForNewGame() {
    dailyMoney = 0;
    currentDay = 1;
    totalMoney = startingMoney;
    // Announced last, so listeners see the day and both money values already reset.
    AnnounceValues();
}

void EventDataManager::Book(float change) {
    totalMoney += change;
    dailyMoney += change;
    OnMoneyValueChanged.Raise(change);
}

void EventDataManager::AnnounceValues() {
    OnMoneyValueChanged.Raise(0);
    OnDayChanged.Raise(currentDay);
}

}  // namespace game
