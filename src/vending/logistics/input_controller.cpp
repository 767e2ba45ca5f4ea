/*
 * Reads the pointer once per frame and passes hovering, carrying, wheel turns and clicks on to
 * whatever lies under it. One physics query with the mask of the current input layer serves hover,
 * drag and right click, while machines are looked up separately with a mask of their own. The
 * input layer is shared state: the mini-game events switch it here, and draggables consult it in
 * CanDrag. Dragging is settled before the click on a machine, so a press that picked something up
 * does not also mark a machine as pressed.
 */
#include "vending/logistics/input_controller.h"

#include "common/core/extensions/ui_helper.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "vending/core/screens/map_controller.h"
#include "vending/logistics/drag_drop_manager.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/market_controller.h"
#include "vending/ui/item_info.h"
#include "vending/ui/machine_panels/debug_machine_info.h"
#include "vending/ui/machine_panels/machine_info_controller.h"

namespace game::vending {

namespace {

constexpr float ROTATION_STEP = 90;
constexpr float ROTATE_DURATION = 0.075f;
constexpr float ROTATE_COOLDOWN = 0.085f;
constexpr float SMALLEST_SCROLL = 0.01f;

/// The interface hides whatever lies behind it.
Collider* ColliderUnderPointer(LayerMask layers) {
    return UIHelper::IsPointerOverUI() ? nullptr : Physics::OverlapPoint(Input::PointerWorld(), layers);
}

// A null collider gives null, so a query result can be passed in without a check.
template <class Role>
Role* RoleOf(const Collider* collider) {
    return collider ? collider->GetComponent<Role>() : nullptr;
}

void OpenMachine(MachineBaseModel& machine) {
    const MachineSetupState setup = machine.SetupState();
    // A machine in setup goes to its box handler whether it is unlocked or not, a boxed one only
    // once it is unlocked. A boxed machine that is still locked falls through to TryUnlock.
    if (setup == MachineSetupState::InSetup || (machine.IsUnlocked() && setup == MachineSetupState::Boxed)) {
        machine.OwnershipModel().OnBoxClicked();
    } else if (machine.IsUnlocked()) {
        MachineInfoController::Instance()->OnOpen(machine);
    } else {
        machine.OwnershipModel().TryUnlock();
    }
}

}  // namespace

LayerMask InputController::CurrentMask() const {
    return *InputLayerManager::CurrentLayer == InputLayer::MiniGame ? miniGameInputMask : defaultInputMask;
}

void InputController::OnEnable() {
    MiniGameController& games = *MiniGameController::Instance();
    games.OnMiniGameStarted.Subscribe(this, [] { *InputLayerManager::CurrentLayer = InputLayer::MiniGame; });
    games.OnMiniGameEnded.Subscribe(this, [] { *InputLayerManager::CurrentLayer = InputLayer::Default; });
}

void InputController::OnStart() {
    *InputLayerManager::CurrentLayer = InputLayer::Default;
}

void InputController::OnUpdate() {
    if (MapController::Instance()->IsActive() || MarketController::Instance()->IsPanelActive()) return;
    const Collider* pointedAt = ColliderUnderPointer(CurrentMask());
    Hover(pointedAt);
    Drag(pointedAt);
    TurnWithWheel();
    if (Input::Pressed(PointerButton::Secondary)) RightClick(pointedAt);
    ClickMachine();
}

void InputController::OnDisable() {
    // The mini-game controller may be gone by now, so its instance is checked here, unlike in
    // OnEnable.
    auto* games = MiniGameController::Instance();
    if (!games) return;
    games->OnMiniGameStarted.Unsubscribe(this);
    games->OnMiniGameEnded.Unsubscribe(this);
}

void InputController::Hover(const Collider* pointedAt) {
    IHoverable* next = RoleOf<IHoverable>(pointedAt);
    if (hovered == next) return;
    // The exit goes out before the enter: a box hides the overlay tooltip on exit, and in the
    // other order it would hide the one just shown.
    if (hovered) hovered->OnHoverExit();
    hovered = next;
    if (hovered) hovered->OnHoverEnter();
}

void InputController::Drag(const Collider* pointedAt) {
    DragDropManager& drags = *DragDropManager::Instance();
    // A box in the truck has answered the press already, by handing out a unit.
    if (Input::Pressed() && !drags.IsDragging()) {
        if (auto* draggable = RoleOf<IDraggable>(pointedAt)) drags.StartDrag(draggable);
    }
    if (Input::Released() && drags.IsDragging()) drags.EndDrag();
}

void InputController::TurnWithWheel() {
    GameObject* dragged = DragDropManager::Instance()->DraggedObject();
    if (!dragged) return;
    // The cooldown of 0.085 outlasts the turn of 0.075, so one turn can finish before the next
    // begins. It runs down only while something is carried.
    if (rotateTimer > 0) {
        rotateTimer -= Time::Delta();
        return;
    }
    const float scroll = Input::Wheel().y;
    if (std::abs(scroll) < SMALLEST_SCROLL) return;
    // Only the direction of the scroll counts: 0.3 and 3 both add 90 degrees, and -3 takes 90 off.
    // The tween gets the running total, not the step.
    rotationValue += std::copysign(ROTATION_STEP, scroll);
    TweenRotation(*dragged, rotationValue, ROTATE_DURATION);
    rotateTimer = ROTATE_COOLDOWN;
}

void InputController::RightClick(const Collider* pointedAt) const {
    // An item under the pointer takes the right click, even with a machine behind it.
    if (auto* item = RoleOf<ItemModel>(pointedAt)) {
        ItemInfoController::Instance()->OnOpen(*item);
        return;
    }
    auto* debugPanel = Debug_MachineInfoController::Instance();
    if (MachineBaseModel* machine = MachineUnderPointer(); machine && debugPanel) debugPanel->OnOpen(*machine);
}

void InputController::ClickMachine() {
    if (Input::Pressed() && !DragDropManager::Instance()->IsDragging()) clickedMachine = MachineUnderPointer();
    if (!Input::Released()) return;
    // The remembered machine is cleared whether or not the click succeeds, so a later release
    // cannot open it without a press of its own.
    MachineBaseModel* pressed = std::exchange(clickedMachine, nullptr);
    // Press and release must meet the same machine; sliding off it before letting go cancels the
    // click.
    if (pressed && pressed == MachineUnderPointer()) OpenMachine(*pressed);
}

// Asks with the machine mask instead of CurrentMask, so things on other layers in front of a
// machine do not hide it.
MachineBaseModel* InputController::MachineUnderPointer() const {
    return RoleOf<MachineBaseModel>(ColliderUnderPointer(machineLayerMask));
}

}  // namespace game::vending
