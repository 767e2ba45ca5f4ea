/*
 * Builds the world object and hangs one district under it for each entry in the area library, at
 * an x that follows from the district's type. The camera range of a district comes first, because
 * its ground, walls and scenery are measured from it; a street then gets its machines. The area
 * controller ends up with the areas and one flat list of machines, while each street also keeps
 * its own. The item controller must exist beforehand, as the area library is loaded from its
 * items.
 */
#include "scenes/vending/city/districts.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "scenes/vending/city_plan.h"
#include "scenes/vending/machines/machine.h"
#include "scenes/vending/widgets.h"
#include "vending/core/districts/area_controller.h"
#include "vending/logistics/layers.h"
#include "vending/machines/conditions/condition_settings.h"
#include "vending/machines/machine_model.h"
#include "vending/trade/item_controller.h"

namespace game::vending {
namespace {

constexpr float SLAB = 30;  ///< So thick that nothing let go below the view falls through.
constexpr float WALL_HEIGHT = 120;
constexpr float OFF_SCREEN = 2;

// A street's camera runs from -6 to 16, so with 16 units of view to either side its bounds are -22
// and 32. The ground reaches one SLAB further at both ends, under the walls, which leaves no gap
// in the corners.
void AddBounds(AreaModel& area, bool isStreet) {
    const float left = area.areaCamTargetSize.x - plan::VIEW_HALF_WIDTH;
    const float right = area.areaCamTargetSize.y + plan::VIEW_HALF_WIDTH;
    GameObject& root = area.Object();
    root.AddChild("Ground", {(left + right) / 2, plan::GROUND_Y - SLAB / 2, 0})
        .AddComponent<BoxCollider>(Vec2(right - left + 2 * SLAB, SLAB));
    if (isStreet) {
        // As thick as the ground, so that a unit let go on the road below it is pushed up onto it.
        GameObject& kerb = root.AddChild("Kerb", {(left + right) / 2, plan::KERB_Y - SLAB / 2, 0});
        kerb.SetLayer(layers::Kerb());
        kerb.AddComponent<BoxCollider>(Vec2(right - left + 2 * SLAB, SLAB));
    }
    root.AddChild("LeftWall", {left - SLAB / 2, 0, 0}).AddComponent<BoxCollider>(Vec2(SLAB, WALL_HEIGHT));
    root.AddChild("RightWall", {right + SLAB / 2, 0, 0}).AddComponent<BoxCollider>(Vec2(SLAB, WALL_HEIGHT));
    // Both points lie 2 units outside the widest view, at -24 and 34 in a street.
    area.areaStartPoint = root.AddChild("StartPoint", {left - OFF_SCREEN, plan::BUYER_Y, 0});
    area.areaEndPoint = root.AddChild("EndPoint", {right + OFF_SCREEN, plan::BUYER_Y, 0});
}

void AddScenery(AreaModel& area) {
    const float middle = (area.areaCamTargetSize.x + area.areaCamTargetSize.y) / 2;
    AddSprite(area.Object(), "Scenery", Art(ArtName("districts", area.areaType)), {middle, 0}, plan::BACKDROP_ORDER);
}

AreaModel& AddDistrict(GameObject& world, const AreaDataSO& data) {
    GameObject& root = world.AddChild(std::string(EnumName(data.areaType)), {plan::DistrictOrigin(data.areaType), 0});
    auto& area = root.AddComponent<AreaModel>();
    area.areaType = data.areaType;
    area.cameraTarget = root.AddChild("CameraTarget");
    area.buyerParent = root.AddChild("Buyers");
    area.boxParent = root.AddChild("Boxes");
    const bool isStreet = data.areaBehaviourType == AreaBehaviorType::VendingMachine;
    // Must come before AddBounds and AddScenery, which measure from it. Other districts keep the
    // range that the model starts with.
    if (isStreet) area.areaCamTargetSize = plan::STREET_CAMERA_RANGE;
    AddBounds(area, isStreet);
    // The stores are furnished with their shelves.
    if (data.areaBehaviourType != AreaBehaviorType::Storage) AddScenery(area);
    return area;
}

}  // namespace

void BuildDistricts(const City& city) {
    city.AddSaveTable<AreaSaveController>();
    auto& controller = city.AddController<AreaController>("AreaController");
    controller.SetExecutionOrder(start_order::AREAS);
    controller.areaLibrary = AreaDataLibrary::Load(ItemController::Instance()->Library());

    const ConditionSettings wear = ConditionSettings::Load();
    GameObject& world = GameObject::Create("City");
    for (const AreaDataSO& data : controller.areaLibrary.areas) {
        AreaModel& area = AddDistrict(world, data);
        controller.areas.emplace_back(area);
        if (data.areaBehaviourType != AreaBehaviorType::VendingMachine) continue;
        for (const float x : plan::MACHINE_XS) {
            // The number is taken before the machine joins the list, so it runs 1, 2, 3 in the
            // order of MACHINE_XS. A position inserted in front would shift the GUIDs of the
            // machines after it.
            const std::string guid = Format("{0}_{1}", data.areaType, area.allMachines.size() + 1);
            VendingMachineModel& machine = AddMachine(area.Object(), guid, x, wear);
            area.allMachines.emplace_back(machine);
            controller.allMachines.emplace_back(machine);
        }
    }
}

}  // namespace game::vending
