#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/day/seasons/season.h"

namespace game {

/// The restaurant's calendar. The season is a function of the ledger's day, so nothing of it is saved.
class SeasonManager : public Component, public StaticInstance<SeasonManager> {
public:
    int daysPerSeason = 10;
    /// Raised when a day falls into another season than the one last announced, which at first is spring.
    Event<Season> OnSeasonChanged;

    /// The English name, to be translated for display. Empty for a value that is no season.
    static std::string GetSeasonName(Season season);

    Season GetSeasonForDay(int day) const { return SeasonOfDay(day, daysPerSeason); }
    /// From 1.
    int GetDayInSeason(int day) const { return (day - 1) % daysPerSeason + 1; }

    Season CurrentSeason() const;
    int DayInSeason() const;
    std::string CurrentSeasonName() const { return GetSeasonName(CurrentSeason()); }
    bool IsSpring() const { return CurrentSeason() == Season::Spring; }
    bool IsSummer() const { return CurrentSeason() == Season::Summer; }
    bool IsAutumn() const { return CurrentSeason() == Season::Autumn; }
    bool IsWinter() const { return CurrentSeason() == Season::Winter; }
    std::string GetFullDayString() const;
    std::string GetShortDayString() const;

    /// Developer commands.
    void LogCurrentSeason() const;
    void TestAllDays() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateSeason();

    Season lastSeason = Season::Spring;
};

}  // namespace game
