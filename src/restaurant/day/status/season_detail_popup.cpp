/*
 * Fills the season popup with the current season's name, colour, icon, progress and rule; opening
 * and closing come from HoverPopup.
 */
#include "restaurant/day/status/season_detail_popup.h"

#include "common/frontend/localization/translate.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/seasons/seasonal_mechanic_manager.h"

namespace game {
namespace {

// One colour for each season, in the index order of PerSeason, so the entries must keep that
// order.
constexpr PerSeason<Color> SEASON_COLORS{Color{0.745f, 0.369f, 0.533f}, Color{0.831f, 0.533f, 0.165f},
                                         Color{0.69f, 0.451f, 0.161f}, Color{0.094f, 0.478f, 0.62f}};

}  // namespace

void SeasonDetailPopup::UpdateContent() {
    const auto* calendar = SeasonManager::Instance();
    // Without a calendar the previous content stays. With one, seasonNameText and seasonDetailIcon
    // must be set, as both are used without a check.
    if (!calendar) return;
    SetDynamicText(seasonNameText, T(calendar->CurrentSeasonName()));
    seasonNameText->SetColor(SEASON_COLORS[calendar->CurrentSeason()]);
    seasonDetailIcon->SetSprite(seasonIcons[calendar->CurrentSeason()]);
    // On day 3 of a 10-day season this reads "Day 3/10", with the word translated.
    SetDynamicText(seasonProgressText,
                   Format("{0} {1}/{2}", T("Day"), calendar->DayInSeason(), calendar->daysPerSeason));

    const auto* rules = SeasonalMechanicManager::Instance();
    // Writing empty texts when there is no manager keeps an earlier rule from lingering.
    SetDynamicText(mechanicNameText, rules ? rules->GetActiveMechanicTitle() : "");
    SetDynamicText(mechanicDescriptionText, rules ? rules->GetActiveMechanicDescription() : "");
}

}  // namespace game
