/*
 * Parks the truck in the market district and adds a street button that calls it. The truck is a
 * trigger over its hold, with a solid bed and two solid walls that keep the boxes in, open at the
 * top for loading. The detector holds the truck and the button, and it receives the button's
 * clicks.
 */
#include "scenes/vending/trade/truck.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "scenes/common/ui_kit.h"
#include "vending/core/districts/area_model.h"
#include "vending/logistics/layers.h"
#include "vending/logistics/truck.h"
#include "vending/logistics/truck_button.h"

namespace game::vending {

namespace {

constexpr Vec3 PARKING_PLACE{-11, -5.4f, 0};
constexpr int TRUCK_ORDER = 1;  ///< In front of the buyers, behind goods and boxes.

/// The hold, from the truck's origin. It goes on unseen above the roof, so that a tall load does not topple.
constexpr Rect HOLD{{-3.2f, -0.8f}, {3.2f, 7}};
constexpr float WALL_THICKNESS = 0.4f;
// From the floor at -0.8 the walls reach up to 11.2, well past the top of the hold at 7.
constexpr float WALL_HEIGHT = 12;

void AddSolid(GameObject& truck, const std::string& name, Vec2 center, Vec2 size) {
    truck.AddChild(name, {center, 0}).AddComponent<BoxCollider>(size);
}

WarehouseTruckArea& AddTruck(GameObject& district) {
    GameObject& root = district.AddChild("Truck", PARKING_PLACE);
    root.SetLayer(layers::Truck());
    const SpriteRenderer& picture = AddSprite(root, "Picture", Art("vending/stores/truck"), {}, TRUCK_ORDER);
    Collider& hold = AddTrigger(root, HOLD.Size(), HOLD.Center());
    // The bed lies wholly below the hold: its centre is at -0.8 - 0.2 = -1, so its upper face is
    // the floor at -0.8. Its width of 6.4 + 0.8 = 7.2 reaches under both walls and leaves no gap
    // in the corners.
    AddSolid(root, "Bed", {0, HOLD.min.y - WALL_THICKNESS / 2}, {HOLD.Width() + 2 * WALL_THICKNESS, WALL_THICKNESS});
    // The walls stand outside the hold, centred at -3.4 and 3.4, so their inner faces meet its
    // edges at -3.2 and 3.2.
    for (const float x : {HOLD.min.x - WALL_THICKNESS / 2, HOLD.max.x + WALL_THICKNESS / 2}) {
        AddSolid(root, "Wall", {x, HOLD.min.y + WALL_HEIGHT / 2}, {WALL_THICKNESS, WALL_HEIGHT});
    }
    root.AddComponent<WarehouseTruckMovement>();
    auto& truck = root.AddComponent<WarehouseTruckArea>();
    // Loaded boxes get a parent of their own under the truck, and so move along with it.
    truck.boxParent = root.AddChild("Load");
    truck.visualModel = picture.Object();
    truck.col2D = hold;
    return truck;
}

}  // namespace

void BuildTruck(const City& city) {
    auto& detector = city.AddController<TruckOutOfViewDetector>("TruckDetector");
    detector.truck = AddTruck(city.District(AreaType::Market).Object());
    detector.uiOffset = {80, 60};

    Button& call =
        kit::AddIconButton(city.streetCanvas, "CallTruck", Art("vending/stores/truck_icon"), kit::Center({112, 112}));
    call.OnClick.Subscribe(&detector, &TruckOutOfViewDetector::OnTruckButtonClicked);
    // The button starts out of sight, and the detector gets it through truckButtonUI.
    call.Object().SetActive(false);
    detector.truckButtonUI = call.Object().AddComponent<TruckButtonUI>();
}

}  // namespace game::vending
