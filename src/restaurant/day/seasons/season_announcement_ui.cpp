/*
 * Fills a panel with the season's name, icon and colours and the text of its rule, then fades it
 * in, holds it and fades it out. A change of season starts the whole display, while the activation
 * of a rule refreshes its two texts alone.
 */
#include "restaurant/day/seasons/season_announcement_ui.h"

#include "common/frontend/localization/translate.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/seasons/seasonal_mechanic_manager.h"

namespace game {

void SeasonAnnouncementUI::ShowAnnouncement(Season season) {
    SetDynamicText(seasonNameText, T(SeasonManager::GetSeasonName(season)));
    seasonNameText->SetColor(seasonColors[season]);
    seasonIcon->SetSprite(seasonIcons[season]);
    seasonIcon->SetColor(seasonColors[season]);
    UpdateMechanicInfo();
    RestartRoutine(displayRoutine, Display());
}

void SeasonAnnouncementUI::OnStart() {
    announcementPanel->SetActive(false);
    if (auto* calendar = SeasonManager::Instance()) {
        calendar->OnSeasonChanged.Subscribe(this, &SeasonAnnouncementUI::ShowAnnouncement);
    }
    // The calendar's event may arrive here before the rule manager has switched rules. The
    // activation event then replaces the texts already on the panel.
    if (auto* rules = SeasonalMechanicManager::Instance()) {
        rules->OnMechanicActivated.Subscribe(this, &SeasonAnnouncementUI::UpdateMechanicInfo);
    }
}

void SeasonAnnouncementUI::UpdateMechanicInfo() {
    const auto* rules = SeasonalMechanicManager::Instance();
    if (!rules) return;
    SetDynamicText(mechanicNameText, rules->GetActiveMechanicTitle());
    SetDynamicText(mechanicDescriptionText, rules->GetActiveMechanicDescription());
}

// With the default durations the panel is up for 0.5 + 4 + 0.5 = 5 seconds. A further announcement
// restarts the routine from the fade in.
Routine SeasonAnnouncementUI::Display() {
    const Ref group(announcementPanel->GetOrAddComponent<CanvasGroup>());
    announcementPanel->SetActive(true);
    co_await Animate(fadeInDuration, Ease::Linear, [group](float t) { group->SetAlpha(t); });
    co_await Wait(displayDuration);
    co_await Animate(fadeOutDuration, Ease::Linear, [group](float t) { group->SetAlpha(1 - t); });
    announcementPanel->SetActive(false);
}

}  // namespace game
