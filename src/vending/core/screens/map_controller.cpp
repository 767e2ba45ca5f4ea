#include "vending/core/screens/map_controller.h"

#include "vending/core/screens/map_panel.h"

namespace game::vending {

void MapController::OnShow() {
    isActive = true;
    mapPanel->Show();
    OnMapOpened.Raise();
}

void MapController::OnHide() {
    isActive = false;
    mapPanel->Hide({}, true);
    OnMapClosed.Raise();
}

void MapController::SetFirstSelectableAreas(AreaType firstArea, AreaType secondArea) {
    mapPanel->SetFirstSelectableAreas(firstArea, secondArea);
}

void MapController::OnFirstAreaSelected() {
    mapPanel->OnFirstAreaSelected();
}

}  // namespace game::vending
