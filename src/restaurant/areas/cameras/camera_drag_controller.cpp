/*
 * Pans the city map while it is open and the kitchen otherwise, by moving one target x that the
 * view eases towards. Each update hands the view and its limits through the drags, then the keys,
 * then the easing. Both views share the target, so it is taken afresh when the map opens, when the
 * area changes, and when it lies outside the kitchen's bounds.
 */
#include "restaurant/areas/cameras/camera_drag_controller.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"

namespace game {
namespace {

// Easing closes in on a bound without quite landing on it, so with a minimum of -53 the left edge
// already counts from -52.9.
constexpr float EDGE_TOLERANCE = 0.1f;
constexpr float UNITS_PER_PIXEL = 0.01f;

/// Left wins when both are held.
float KeyDirection() {
    if (Input::Held(Key::A) || Input::Held(Key::LeftArrow)) return -1;
    return Input::Held(Key::D) || Input::Held(Key::RightArrow) ? 1 : 0;
}

}  // namespace

bool CameraDragController::IsAtLeftEdge() const {
    return cameraTarget && cameraTarget->Position().x <= kitchenMinX + EDGE_TOLERANCE;
}

bool CameraDragController::IsAtRightEdge() const {
    return cameraTarget && cameraTarget->Position().x >= kitchenMaxX - EDGE_TOLERANCE;
}

void CameraDragController::ResetMapCamera() {
    if (uiCamera) uiCamera->SetPosition(WithX(uiCamera->Position(), mapMinX));
    dragTargetX = mapMinX;
    mapFirstOpen = true;
}

void CameraDragController::OnStart() {
    ReplaceInstance();
    ResetMapCamera();
    if (auto* areas = SushiAreaController::Instance()) {
        cameraTarget = areas->CameraTarget();
        areas->OnAreaChanged.Subscribe(this, &CameraDragController::OnAreaChanged);
        OnAreaChanged();
    }
}

void CameraDragController::OnAreaChanged() {
    rightDrag.reset();
    DropLeftDrag();
    if (CurrentSushiArea() != SushiAreaType::Kitchen) wantedX.reset();
    // Starting from where the camera is now keeps it from easing back to a target set in the last
    // area.
    if (cameraTarget) dragTargetX = cameraTarget->Position().x;
}

void CameraDragController::OnUpdate() {
    IsCityMapOpen() ? PanMap() : PanKitchen();
}

void CameraDragController::OnLateUpdate() {
    if (!Input::Held(PointerButton::Primary)) DropLeftDrag();
}

void CameraDragController::PanMap() {
    if (!uiCamera) return;
    // Runs in the first frame of each opening. The first time the map starts at its left end,
    // later where it was left.
    if (!std::exchange(wasMapOpen, true)) {
        dragTargetX = std::exchange(mapFirstOpen, false) ? mapMinX : uiCamera->Position().x;
        rightDrag.reset();
        DropLeftDrag();
    }
    const Pan pan{uiCamera->Object(), mapMinX, mapMaxX, mapDragSpeed, mapKeyboardSpeed, mapSmoothing};
    FollowRightDrag(pan);
    FollowLeftDrag(pan);
    FollowKeys(pan);
    EaseTowardsTarget(pan);
}

void CameraDragController::PanKitchen() {
    wasMapOpen = false;
    DropLeftDrag();
    const auto* areas = SushiAreaController::Instance();
    if (!cameraTarget || !areas || areas->CurrentArea() != SushiAreaType::Kitchen || areas->IsTransitioning()) return;

    const Pan pan{*cameraTarget, kitchenMinX, kitchenMaxX, kitchenDragSpeed, kitchenKeyboardSpeed, kitchenSmoothing};
    FollowRightDrag(pan);
    // What the map was panned to means nothing here.
    if (!rightDrag && (dragTargetX < pan.minX || dragTargetX > pan.maxX)) dragTargetX = pan.subject.Position().x;
    TurnAsWanted(pan);
    FollowKeys(pan);
    EaseTowardsTarget(pan);
}

void CameraDragController::FollowRightDrag(const Pan& pan) {
    // The grip keeps where the pointer and the view were at the press, and the pull is measured
    // from there, not added up frame by frame.
    if (Input::Pressed(PointerButton::Secondary)) rightDrag = Grip{Input::PointerPosition(), pan.subject.Position().x};
    if (!Input::Held(PointerButton::Secondary)) rightDrag.reset();
    if (rightDrag) Pull(pan, *rightDrag);
}

void CameraDragController::FollowLeftDrag(const Pan& pan) {
    if (Input::Pressed(PointerButton::Primary)) {
        leftDrag = Grip{Input::PointerPosition(), pan.subject.Position().x};
        leftDragExceededThreshold = false;
    }
    if (!leftDrag || !Input::Held(PointerButton::Primary)) return;
    // Once past the threshold the press stays a drag, even if the pointer comes back to where it
    // began.
    leftDragExceededThreshold |= Distance(Input::PointerPosition(), leftDrag->pointer) > leftDragThreshold;
    if (leftDragExceededThreshold) Pull(pan, *leftDrag);
}

void CameraDragController::Pull(const Pan& pan, const Grip& grip) {
    // Dragging 200 pixels to the left at speed 1 moves the view 2 units to the right, so the scene
    // follows the pointer.
    const float pulled = (grip.pointer.x - Input::PointerPosition().x) * UNITS_PER_PIXEL * pan.dragSpeed;
    dragTargetX = Clamp(grip.subjectX + pulled, pan.minX, pan.maxX);
}

void CameraDragController::FollowKeys(const Pan& pan) {
    if (rightDrag) return;
    dragTargetX = Clamp(dragTargetX + KeyDirection() * pan.keyboardSpeed * Time::Delta(), pan.minX, pan.maxX);
}

void CameraDragController::TurnAsWanted(const Pan& pan) {
    if (!wantedX || rightDrag || KeyDirection() != 0) return;
    // The wish waits while the player is turning the view. Taking it out here makes it count once,
    // so it does not undo later drags.
    dragTargetX = Clamp(*std::exchange(wantedX, std::nullopt), pan.minX, pan.maxX);
}

void CameraDragController::EaseTowardsTarget(const Pan& pan) {
    const Vec3 position = pan.subject.Position();
    pan.subject.SetPosition(WithX(position, Lerp(position.x, dragTargetX, Time::Delta() * pan.smoothing)));
}

void CameraDragController::DropLeftDrag() {
    leftDrag.reset();
    leftDragExceededThreshold = false;
}

}  // namespace game
