/*
 * Derives the season from the current day and announces a change of it. The day is computed afresh
 * on each call, and lastSeason serves just to detect the change, once at the start and then
 * whenever the ledger's day changes.
 */
#include "restaurant/day/seasons/season_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/day/today.h"

namespace game {

std::string SeasonManager::GetSeasonName(Season season) {
    return std::string(EnumName(season));
}

Season SeasonManager::CurrentSeason() const {
    return GetSeasonForDay(Today());
}

int SeasonManager::DayInSeason() const {
    return GetDayInSeason(Today());
}

std::string SeasonManager::GetFullDayString() const {
    return Format("{0} Gün {1}", CurrentSeason(), DayInSeason());
}

std::string SeasonManager::GetShortDayString() const {
    return Format("{0} {1}", CurrentSeason(), DayInSeason());
}

void SeasonManager::LogCurrentSeason() const {
    Log::Info("Gün {0} = {1} ({2})", Today(), GetFullDayString(), CurrentSeason());
}

// With ten days to a season, day 10 is still spring, day 11 is day 1 of summer, and day 41 is
// spring again, so 45 days show the year wrap round.
void SeasonManager::TestAllDays() const {
    constexpr int LAST_DAY_LISTED = 45;
    Log::Info("=== MEVSİM TESTİ ===");
    for (int day = 1; day <= LAST_DAY_LISTED; ++day) {
        Log::Info("Gün {0} = {1} Gün {2}", day, GetSeasonForDay(day), GetDayInSeason(day));
    }
}

void SeasonManager::OnCreate() {
    std::ignore = ClaimInstance();
}

void SeasonManager::OnStart() {
    if (auto* ledger = EventDataManager::Instance()) ledger->OnDayChanged.Subscribe(this, &SeasonManager::UpdateSeason);
    UpdateSeason();
}

// A game that starts in spring raises nothing here, because lastSeason begins as spring; listeners
// that need the first season must ask for it.
void SeasonManager::UpdateSeason() {
    const Season season = CurrentSeason();
    if (season == lastSeason) return;
    Log::Info("SeasonManager: Mevsim değişti! {0} → {1}", lastSeason, season);
    OnSeasonChanged.Raise(season);
    lastSeason = season;
}

}  // namespace game
