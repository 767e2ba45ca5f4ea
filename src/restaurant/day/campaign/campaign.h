#pragma once

#include <string_view>
#include <vector>

#include "restaurant/day/campaign/day_progression_data.h"

namespace game {

class Catalogue;

/// The restaurant's year as the designer wrote it: the plan and the bill of each day, and the length of a season.
struct Campaign {
    int daysPerSeason = 10;
    std::vector<float> dailyBills;  ///< Yen, from day 1 on.
    bool repeatLastBill = true;
    std::vector<DayProgressionData> days;

    /// The game's own campaign, loaded when it is first asked for.
    static const Campaign& Shipped();
    /// Reads "calendar.json" and "days.json" of an asset folder. Throws `StartupError`, naming the day and the record,
    /// for a campaign that is malformed or that a player could get stuck in.
    static Campaign Load(std::string_view folder, const Catalogue& catalogue);

    std::vector<const DayProgressionData*> DayConfigs() const;
};

}  // namespace game
