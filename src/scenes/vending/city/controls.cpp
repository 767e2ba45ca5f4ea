#include "scenes/vending/city/controls.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/follow_camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/raycasters.h"
#include "scenes/vending/widgets.h"
#include "vending/logistics/camera_controller.h"
#include "vending/logistics/drag_drop_manager.h"
#include "vending/logistics/input_controller.h"
#include "vending/logistics/layers.h"
#include "vending/logistics/machine_auto_snap.h"

namespace game::vending {

namespace {

void BuildPointer(const City& city) {
    auto& input = city.AddController<InputController>("InputController");
    input.defaultInputMask = {layers::Item(), layers::ItemOnMachine(), layers::Box()};
    input.miniGameInputMask = {layers::MiniGamePiece()};
    input.machineLayerMask = {layers::Machine()};
    city.AddController<DragDropManager>("DragDropManager");
    city.camera.Object().AddComponent<PhysicsRaycaster>().eventMask =
        input.defaultInputMask | LayerMask{layers::MiniGameFixture()};

    Physics::IgnoreCollisions(layers::ItemOnMachine(), LayerMask::All());
    // A unit that misses the hold falls to the kerb, and is neither buried in the load nor run over.
    Physics::IgnoreCollisions(layers::Item(), {layers::Truck(), layers::Box()});
    Physics::IgnoreCollisions(layers::Kerb(), LayerMask::AllBut({layers::Item()}));
}

void BuildCameraControls(const City& city) {
    auto& camera = city.AddController<CameraController>("CameraController");
    camera.MainCamera = city.camera;
    camera.gameplayCamera = city.camera.GetComponent<FollowCamera>();
    // At 60 frames a second the street then keeps up with the pointer exactly.
    city.AddController<AreaCameraTargetController>("CameraTargetController").dragSpeed = 1;
}

void BuildMachineSteps(const City& city) {
    auto& steps = AddScreen<MachineAutoSnapElement>(city.streetCanvas, "MachineSteps");
    steps.previousMachine =
        kit::AddIconButton(steps, "PreviousMachine", kit::Icon("arrow_left"), kit::Bottom({84, 84}, {-52, 20}));
    steps.nextMachine =
        kit::AddIconButton(steps, "NextMachine", kit::Icon("arrow_right"), kit::Bottom({84, 84}, {52, 20}));
    city.AddController<MachineAutoSnapController>("MachineAutoSnapController").snapElement = steps;

    // Between the day and the balance. It names the Market, since on the first day the truck comes empty, and the
    // Collect that brings the sales home, since nothing else would.
    Image& hint = kit::AddPanel(steps, "Hint", kit::Top({1240, 124}, {-70, -12}), kit::PanelStyle::Tooltip);
    hint.raycastTarget = false;
    kit::AddLabel(hint, "Machines",
                  "Click a machine to rent or tend it. Buy goods at the Market, then drag them from the truck into its "
                  "slots.",
                  kit::TopBand(32, 12), kit::SMALL);
    kit::AddLabel(hint, "Takings", "Sales wait in each machine until you click it and press Collect.",
                  kit::TopBand(32, 44), kit::SMALL);
    kit::AddLabel(hint, "Keys", "Right-click goods to set their price. Z and X drive the truck.", kit::TopBand(32, 76),
                  {.size = 22, .color = palette::MUTED});
}

}  // namespace

void BuildControls(const City& city) {
    BuildPointer(city);
    BuildCameraControls(city);
    BuildMachineSteps(city);
}

}  // namespace game::vending
