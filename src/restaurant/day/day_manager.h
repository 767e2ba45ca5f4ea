#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Runs the working day. When the clock runs out the shop closes, but the day ends only once the last customer has
/// left and the restaurant is clean. It sits on the `GameManager`'s object.
class DayManager : public Component, public StaticInstance<DayManager> {
public:
    float dayDuration = 240;  ///< Seconds, until a day's plan gives another length.
    Event<> OnDayEnded;       ///< The player has confirmed the finished day and heads for the map.
    Event<> OnDayStarted;     ///< The next day is set up, and about to be saved.

    int CurrentDay() const;
    /// Seconds left.
    float GetDayTimer() const { return dayTimer; }
    float DayDuration() const { return dayDuration; }
    float DayProgress() const { return dayDuration > 0 ? 1 - dayTimer / dayDuration : 1; }
    bool IsTimerStopped() const { return stopTimer; }
    /// The clock has run out, as opposed to being paused.
    bool IsClosingTime() const { return stopTimer && dayTimer <= 0; }
    bool IsWaitingForCustomers() const { return wait == Wait::ForCustomers; }
    bool IsWaitingForCleanup() const { return wait == Wait::ForCleanup; }
    bool IsBellEnabled() const { return !stopTimer && !IsWaitingForCleanup(); }
    static bool HasActiveCustomers();
    static bool HasPendingCleanup();

    /// Moves on to the next day and saves the game.
    void StartNewDay();
    /// Jumps to a day with a full clock. Unlocks, announces and saves nothing.
    void SetDay(int day);
    /// With `resumeExpiredTimer`, a shop that has closed opens again.
    void AddTime(float seconds, bool resumeExpiredTimer);
    /// Closes the shop now. Customers and cleaning are still waited for.
    void ForceEndDay();
    void SetDayTimerMultiplier(float multiplier) { dayTimerMultiplier = multiplier; }
    void PauseTimer() { stopTimer = true; }
    void ResumeTimer();
    /// Goes straight to the city map.
    void ShowEndDayUI();
    void OnSummaryConfirmed();

    /// Makes every station and shop shelf read the unlocks afresh.
    static void RefreshAllKitchenStations();

private:
    enum class Wait { Nothing, ForCustomers, ForCleanup };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitializeDay();
    void UpdateDayTime();
    void TryEndDay();
    void EndDay();

    float dayTimer = 0;
    float dayTimerMultiplier = 1;
    bool stopTimer = false;
    Wait wait = Wait::Nothing;
};

}  // namespace game
