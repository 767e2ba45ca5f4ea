/*
 * Decides whether a side dish can be offered, by combining unlock state, season and tool. A
 * missing manager is read differently by each check: without progression only default unlocks
 * count and a required tool is taken as not owned, while without a season manager every dish is in
 * season.
 */
#include "restaurant/kitchen/records/side_dish_data.h"

#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season_manager.h"

namespace game {

bool SideDishData::IsUnlocked() const {
    const auto* progression = ProgressionManager::Instance();
    return unlockedByDefault || (progression && progression->IsSideDishUnlocked(this));
}

bool SideDishData::IsAvailableInSeason(Season season) const {
    return !hasSeasonRestriction || availableSeasons.empty() || Contains(availableSeasons, season);
}

bool SideDishData::IsAvailableInCurrentSeason() const {
    const auto* seasons = SeasonManager::Instance();
    return !seasons || IsAvailableInSeason(seasons->CurrentSeason());
}

bool SideDishData::IsAvailable() const {
    const auto* progression = ProgressionManager::Instance();
    const bool hasTool = !requiredTool || (progression && progression->IsToolUnlocked(requiredTool));
    return IsUnlocked() && IsAvailableInCurrentSeason() && hasTool;
}

}  // namespace game
