/*
 * Moves the city's camera by way of the object that it follows. CameraController switches that
 * object with a jump, and AreaCameraTargetController shifts the current district's target along
 * the street at each update. The speed comes from the keys, plus either a pull at the scenery or,
 * while something is carried, the pointer's nearness to an edge. Open panels and minigames hold
 * the view.
 */
#include "vending/logistics/camera_controller.h"

#include "common/core/extensions/ui_helper.h"
#include "engine/graphics/follow_camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "vending/core/districts/area_controller.h"
#include "vending/logistics/drag_drop_manager.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/upgrades/machine_upgrade_controller.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/trade/pricing_controller.h"

namespace game::vending {

namespace {

constexpr float FOLLOW_DAMPING = 0.15f;

bool IsViewHeld() {
    return MachineUnlockController::Instance()->IsPanelOpen() || MachineUpgradeController::Instance()->IsPanelOpen() ||
           PricingController::Instance()->IsPanelOpen() || MiniGameController::Instance()->IsMiniGameActive();
}

}  // namespace

Routine CameraController::Retarget(Ref<GameObject> target) {
    // Damping is off for one frame, so that the camera jumps instead of gliding across the city. A
    // restart in that frame begins here again and still ends with FOLLOW_DAMPING.
    gameplayCamera->damping.x = 0;
    gameplayCamera->target = target;
    co_await NextFrame();
    gameplayCamera->damping.x = FOLLOW_DAMPING;
}

void AreaCameraTargetController::OnEnable() {
    MiniGameController::Instance()->OnMiniGameEnded.Subscribe(this, &AreaCameraTargetController::ResetDrag);
}

void AreaCameraTargetController::OnUpdate() {
    const AreaModel* area = AreaController::Instance()->GetCurrentAreaModel();
    if (!area || IsViewHeld()) {
        // Ends the pull, so that a new press is needed once the view is free again.
        ResetDrag();
        return;
    }
    GameObject& target = area->CamTarget();
    // A newly entered district starts from its target's local origin, not from where the view was
    // last left.
    if (std::exchange(currentTarget, target) != &target) target.SetLocalPosition({});

    const bool isCarrying = DragDropManager::Instance()->HasDraggedItem();
    const float speed =
        Input::Axis(InputAxis::Horizontal) * keyboardSpeed + (isCarrying ? EdgeScrollSpeed() : PanSpeed());
    const float x = target.LocalPosition().x + speed * Time::Delta();
    target.SetLocalPosition(
        WithX(target.LocalPosition(), Clamp(x, area->areaCamTargetSize.x, area->areaCamTargetSize.y)));
}

void AreaCameraTargetController::OnDisable() {
    if (auto* games = MiniGameController::Instance()) games->OnMiniGameEnded.Unsubscribe(this);
}

float AreaCameraTargetController::PanSpeed() {
    const float pointerX = Input::PointerPosition().x;
    if (Input::Pressed()) {
        isDragging = !UIHelper::IsPointerOverUI();
        // Starting from the present pointer makes the first step 0 instead of a leap from where
        // the last pull ended.
        lastPointerX = pointerX;
    }
    if (!Input::Held()) isDragging = false;
    // The view moves against the pointer: 10 pixels to the left at a dragSpeed of 4 give 40 units
    // a second to the right.
    return isDragging ? (std::exchange(lastPointerX, pointerX) - pointerX) * dragSpeed : 0;
}

float AreaCameraTargetController::EdgeScrollSpeed() const {
    const float pointerX = Input::PointerPosition().x;
    if (pointerX <= edgeScrollThreshold) return -edgeScrollSpeed;
    return pointerX >= Screen::WIDTH - edgeScrollThreshold ? edgeScrollSpeed : 0;
}

}  // namespace game::vending
