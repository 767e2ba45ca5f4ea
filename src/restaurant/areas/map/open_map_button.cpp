/*
 * Decides whether the button to the city map is shown and what a press on it does.
 * UpdateVisibility works out the state afresh from the current area, the day summary and the map.
 * It runs every frame as well as on area and map events, and it switches the reading ahead of the
 * map along with the button.
 */
#include "restaurant/areas/map/open_map_button.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/read_ahead.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/summary/day_summary_panel.h"

namespace game {

void OpenMapButton::OnStart() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (!button) button = GetComponent<Button>();
    if (button) button->OnClick.Subscribe(this, &OpenMapButton::OnClicked);

    if (auto* areas = SushiAreaController::Instance())
        areas->OnAreaChanged.Subscribe(this, &OpenMapButton::UpdateVisibility);
    if (auto* map = SushiBarMapPanel::Instance()) {
        map->OnMapOpened.Subscribe(this, &OpenMapButton::UpdateVisibility);
        map->OnMapClosed.Subscribe(this, &OpenMapButton::UpdateVisibility);
        // Made only when there is a map to read ahead. Without one mapAhead stays null, and
        // UpdateVisibility stops after showing or hiding the button.
        mapAhead = Object().AddComponent<ReadAhead>();
        mapAhead->SetViews({map->Object()});
    }
    UpdateVisibility();
}

void OpenMapButton::UpdateVisibility() {
    // Relies on the order of SushiAreaType: every value after Dish counts as being away from the
    // restaurant's work.
    const bool isOffDuty = CurrentSushiArea() > SushiAreaType::Dish || DaySummaryPanel::SummaryDismissed();
    const bool isShown = SushiAreaController::Instance() && isOffDuty && !IsCityMapOpen();
    canvasGroup->SetShown(isShown);
    // This runs every frame, so the work below is kept for the moments when the button appears or
    // disappears.
    if (!mapAhead || mapAhead->IsEnabled() == isShown) return;
    mapAhead->SetEnabled(isShown);
    // The picture of the season that the map will open in.
    if (const SpritePtr picture = isShown ? SushiBarMapPanel::Instance()->SeasonalPicture() : nullptr)
        mapAhead->Set({picture->texture});
}

void OpenMapButton::OnClicked() {
    // A busy curtain would drop the map's opening after the summary had been confirmed, leaving no way out of the day.
    if (const auto* curtain = CurtainController::Instance(); curtain && curtain->IsTransitioning()) return;

    PlaySfx(sfxHelper, clickSound);
    // After a dismissed summary the map is reached through the summary's own confirmation,
    // otherwise it opens directly.
    DaySummaryPanel::SummaryDismissed() ? DaySummaryPanel::ConfirmAndOpenMap() : SushiBarMapPanel::Open();
}

}  // namespace game
