#include "vending/core/screens/map_controller.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/read_ahead.h"
#include "engine/scene/search.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/screens/map_panel.h"
#include "vending/logistics/camera_controller.h"
#include "vending/logistics/truck.h"

namespace game::vending {

void MapController::OnShow() {
    isActive = true;
    mapPanel->Show();
    NameStreetsAhead();
    OnMapOpened.Raise();
}

void MapController::NameStreetsAhead() {
    const auto* areas = AreaController::Instance();
    const auto* cameras = CameraController::Instance();
    const Camera* camera = cameras ? cameras->MainCamera.Get() : nullptr;
    if (!areas || !camera) return;
    // What the camera shows of a street as it enters, and the street's ends, for each street that a press or two on
    // the map leads to.
    const Vec2 view = camera->WorldRect().Size();
    std::vector<Rect> places;
    for (const AreaModel* area : areas->areas) {
        const AreaDataSO* data = areas->GetDataByType(area->areaType);
        if (!data || data->areaBehaviourType != AreaBehaviorType::VendingMachine || !area->cameraTarget) continue;
        if (!areas->GetAreaModelByType(area->areaType) && !areas->IsFreeToUnlock(*data)) continue;
        const GameObject* parent = area->cameraTarget->Parent();
        const Vec2 entry(parent ? parent->Position() : area->cameraTarget->Position());
        Rect place{entry - view / 2.f, entry + view / 2.f};
        // And the ends of the street, where the truck and the buyers come from.
        for (const GameObject* end : {area->areaStartPoint.Get(), area->areaEndPoint.Get()}) {
            if (!end) continue;
            place = {glm::min(place.min, Vec2(end->Position())), glm::max(place.max, Vec2(end->Position()))};
        }
        places.push_back(place);
    }
    ReadAhead& ahead = mapPanel->Object().GetOrAddComponent<ReadAhead>();
    ahead.SetPlaces(std::move(places));
    // The truck, which drives into whichever street is entered.
    if (const auto* truck = FindFirst<WarehouseTruckArea>(Include::Inactive); truck && truck->visualModel)
        ahead.SetViews({truck->visualModel});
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
