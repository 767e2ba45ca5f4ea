/*
 * Shows which districts of the map are still locked, and points arrows at those that can be picked
 * first. Each district button keeps its own lock badge in step with AreaController, while the
 * panel lends its two arrows to the matching buttons and takes them back once a district is
 * chosen.
 */
#include "vending/core/screens/map_panel.h"

#include "engine/ui/rect_transform.h"
#include "vending/core/districts/area_controller.h"
#include "vending/logistics/area_arrow_indicator.h"

namespace game::vending {
namespace {

constexpr float HOVER_SCALE = 1.05f;
constexpr float HOVER_DURATION = 0.15f;
constexpr float POINTING_DOWN = -90;

}  // namespace

void MapAreaButtonModel::OnStart() {
    AreaController::Instance()->OnAreaUnlocked.Subscribe(this, &MapAreaButtonModel::RefreshLock);
    // The event tells of later unlocks, so the badge is set once here for the districts already
    // open.
    RefreshLock();
}

void MapAreaButtonModel::OnUiPointerEnter(const PointerEvent& /*event*/) {
    TweenScale(Object(), HOVER_SCALE, HOVER_DURATION);
}

void MapAreaButtonModel::OnUiPointerExit(const PointerEvent& /*event*/) {
    TweenScale(Object(), 1, HOVER_DURATION);
}

void MapAreaButtonModel::RefreshLock() {
    SetActive(lockBadge, !AreaController::Instance()->GetAreaModelByType(areaType));
}

void MapPanel::SetFirstSelectableAreas(AreaType firstArea, AreaType secondArea) {
    activeArrows.clear();
    for (const MapAreaButtonModel* button : mapButtons) {
        if (button->areaType != firstArea && button->areaType != secondArea) continue;
        // An empty list means that arrow1 is still free, and the next match takes arrow2. The
        // order of mapButtons, not that of the two arguments, decides which arrow goes where.
        AreaArrowIndicator& arrow = activeArrows.empty() ? *arrow1 : *arrow2;
        arrow.SetActive(true);
        arrow.Object().SetParent(&button->arrowAnchor->Object(), Space::Local);
        arrow.Object().SetLocalPosition({button->arrowSpawnOffset, 0});
        arrow.Object().SetLocalRotation(POINTING_DOWN);
        arrow.RestartLoop();
        activeArrows.emplace_back(arrow);
    }
}

void MapPanel::OnFirstAreaSelected() {
    for (AreaArrowIndicator* arrow : activeArrows) arrow->HideArrow();
    activeArrows.clear();
}

}  // namespace game::vending
