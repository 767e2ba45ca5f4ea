/*
 * Turns input into the pose of an orbit camera and the position of a target on the ground, frame
 * by frame. Panning runs first, then zooming and turning, and after them the target follows either
 * a lock or the ground. An edge pan, a drag and a rotation by mouse exclude one another through
 * dragStart and isRotating. Panning and the wheel drop the lock, so the player's input wins.
 * Zooming works in two stages: the wheel and locks move currentCameraZoom, and Zoom eases the real
 * distance after it.
 */
#include "restaurant/areas/strategy/rts_camera_target_controller.h"

#include "common/persistence/preferences/pref_keys.h"
#include "common/persistence/preferences/save.h"
#include "engine/graphics/screen.h"
#include "engine/input/system_cursor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "restaurant/areas/strategy/orbit_camera.h"

namespace game {
namespace {

constexpr float NEUTRAL_SENSITIVITY = 0.5f;
// The priorities lie around the default 10 of an OrbitCamera: 11 takes the view from a camera left
// at 10, while 9 and 7 yield to it.
constexpr int CINEMATIC_PRIORITY = 7;
constexpr int OVERVIEW_PRIORITY = 11;
constexpr int RESTING_PRIORITY = 9;
constexpr float WHEEL_DEAD_ZONE = 0.02f;
constexpr float DISTANCE_AT_FULL_SLIDER = 40;
constexpr float OVERLAY_FLIP_TIME = 0.1f;
constexpr float HIGHEST_FREE_HEIGHT = 40;
constexpr float SKY_HEIGHT = 9999;

float Read(const RTSCameraTargetController::AxisReader& axis) {
    return axis ? axis() : 0;
}

/// -1 or 1 within `zone` of either end of a side of the screen.
float EdgeSide(float position, float length, float zone) {
    // With a length of 1000 and a zone of 60, 30 gives -1, 960 gives 1 and 500 gives 0. A pointer
    // outside the screen also gives 0, so it does not pan.
    if (position >= 0 && position <= zone) return -1;
    return position >= length - zone && position <= length ? 1 : 0;
}

/// One step of a critically damped spring that takes about `smoothTime` to arrive.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta) {
    // The floor keeps a smooth time of 0 from dividing by zero. The caller keeps `velocity`
    // between steps; with a `delta` of 0 nothing changes, because pull is 0 and decay is 1.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * delta);
    const float pull = (velocity + stiffness * (from - to)) * delta;
    velocity = (velocity - stiffness * pull) * decay;
    return to + (from - to + pull) * decay;
}

}  // namespace

void RTSCameraTargetController::OnCreate() {
    if (instance) instance->DestroyComponent();
    ReplaceInstance();
    FreeformCamera = Save::ReadInt(pref_keys::CAMERA_MODE, 0) == 1;
    // Must be copied before the sensitivity is applied, since each change starts from these
    // values.
    designedSpeeds = speeds;
    ChangeCameraSensitivity(Save::ReadFloat(pref_keys::CAMERA_SENSITIVITY, NEUTRAL_SENSITIVITY));
}

void RTSCameraTargetController::OnStart() {
    virtualCamera->tilt = (cameraTiltMinMax.x + cameraTiltMinMax.y) / 2;
    currentCameraZoom = virtualCamera->cameraDistance;
    SetActive(mouseDragCanvasObject, false);
    SetActive(rotateCameraCanvasObject, false);
    StartRoutine(DemoteCinematicCamera());
}

Routine RTSCameraTargetController::DemoteCinematicCamera() {
    co_await NextFrame();
    if (cinematicVirtualCamera) cinematicVirtualCamera->priority = CINEMATIC_PRIORITY;
}

void RTSCameraTargetController::OnUpdate() {
    virtualCamera->ignoreTimeScale = independentCameraBrainTimeScale;

    const bool isEdgeMoving = MoveByScreenEdge();
    if (!isEdgeMoving && !isRotating) MoveByDrag();
    if (!isEdgeMoving && !dragStart && allowKeysMove) MoveByKeys();
    if (!EventSystem::IsPointerOverUI()) Zoom();
    if (!dragStart) {
        RotateByMouse();
        if (allowRotate) Turn(Read(horizontalKeyboardAxis), Read(verticalKeyboardAxis));
    }
    lock ? FollowLock() : FollowGround();

    if (Input::Pressed(Key::Space)) LookOut();
    if (Input::Released(Key::Space)) LookOutIn();
    if (FreeformCamera) {
        // The goal lies just the axis reading above the present height, so a reading of 1 at a
        // rate of 1.5 adds about 1.5 units a second.
        const float height = Clamp(cameraTarget->Position().y + Read(verticalHeightAxis), 0, HIGHEST_FREE_HEIGHT);
        ApproachHeight(height, speeds.verticalHeightSpeed);
    }
    if (compasUiImageObject) compasUiImageObject->SetRotation(virtualCamera->yaw);
}

void RTSCameraTargetController::HideUI() {
    GameCanvasGroup->SetAlpha(0);
}

void RTSCameraTargetController::ShowUI() {
    GameCanvasGroup->SetAlpha(1);
}

void RTSCameraTargetController::LookOut() {
    HideUI();
    if (farCinematicVirtualCamera) farCinematicVirtualCamera->priority = OVERVIEW_PRIORITY;
}

void RTSCameraTargetController::LookOutIn() {
    ShowUI();
    if (farCinematicVirtualCamera) farCinematicVirtualCamera->priority = RESTING_PRIORITY;
}

void RTSCameraTargetController::ChangeCameraSensitivity(float sensitivity) {
    // Starting from the designed speeds keeps repeated changes from multiplying up. The factor
    // runs from 0.5 to 1.5: at sensitivity 1 a key speed of 6 becomes 9. The movement limit is
    // scaled too, which replaces a value from SetCameraMovementLimit.
    speeds = designedSpeeds;
    for (float* speed : {&speeds.CameraMovementLimit, &speeds.cameraMouseSpeed, &speeds.cameraRotateSpeed,
                         &speeds.cameraKeysSpeed, &speeds.cameraZoomSpeed, &speeds.verticalHeightSpeed}) {
        *speed *= sensitivity + NEUTRAL_SENSITIVITY;
    }
}

void RTSCameraTargetController::JumpCameraTargetToPos(float x, float z) {
    cameraTarget->SetPosition({x, cameraTarget->Position().y, z});
}

void RTSCameraTargetController::LockOnTarget(Vec3 position, float zoomFactor, bool hardLock) {
    lock = Lock{position, nullptr, zoomFactor, hardLock};
}

void RTSCameraTargetController::LockOnTarget(GameObject& object, float zoomFactor, bool hardLock) {
    lock = Lock{object.Position(), object, zoomFactor, hardLock};
}

bool RTSCameraTargetController::MoveByScreenEdge() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec2 side(EdgeSide(pointer.x, Screen::WIDTH, screenSidesZoneSize),
                    EdgeSide(pointer.y, Screen::HEIGHT, screenSidesZoneSize));
    if (side == Vec2(0) || dragStart || isRotating || !allowScreenSideMove) return false;
    CancelTargetLock();
    MoveAlongGround(side, speeds.cameraKeysSpeed);
    return true;
}

void RTSCameraTargetController::MoveByDrag() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::Pressed(dragMoveMouseButton) && allowDragMove) {
        dragStart = pointer;
        CancelTargetLock();
        if (mouseDragStartPoint) mouseDragStartPoint->SetPosition({pointer, 0});
    }
    if (!dragStart) return;

    // The pull is measured from where the drag began, not from the last frame, so a still pointer
    // held away from the start keeps panning. It is taken before the reset below, which empties
    // dragStart.
    const Vec2 pull = pointer - *dragStart;
    if (!Input::Held(dragMoveMouseButton) || !allowDragMove) dragStart.reset();
    const bool isPulling = dragStart && Length(pull) > cameraMoveDeadZone;
    SetActive(mouseDragCanvasObject, dragStart.has_value());
    SetActive(PointerObject, !isPulling);
    if (mouseDragStartPoint && mouseDragEndPoint) {
        mouseDragEndPoint->SetActive(isPulling);
        mouseDragEndPoint->SetPosition({pointer, 0});
        mouseDragEndPoint->SetRotation(AngleOf(pull));
    }
    if (isPulling) MoveAlongGround(pull, speeds.cameraMouseSpeed / 100);
}

void RTSCameraTargetController::MoveByKeys() {
    const Vec2 direction(Input::Axis(InputAxis::Horizontal), Input::Axis(InputAxis::Vertical));
    // Resting keys return before the lock is cancelled; otherwise a lock would end within a frame.
    if (direction == Vec2(0)) return;
    CancelTargetLock();
    MoveAlongGround(direction, speeds.cameraKeysSpeed);
}

void RTSCameraTargetController::MoveAlongGround(Vec2 direction, float speed) {
    const Vec3 heading = virtualCamera->FlatRight() * direction.x + virtualCamera->FlatForward() * direction.y;
    // Panning speeds up with distance: at 10, with a closest zoom of 5, a key speed of 6 moves the
    // target 12 units a second.
    const float zoomedOut = virtualCamera->cameraDistance / cameraZoomMinMax.x;
    Vec3 position = cameraTarget->Position() + heading * (zoomedOut * speed * GetTimeScale());
    if (Length(position) > speeds.CameraMovementLimit) position = Normalized(position) * speeds.CameraMovementLimit;
    cameraTarget->SetPosition(position);

    // Zoom sets this scale to the distance divided by 40. At distance 10 it is 0.25, and the
    // offset is 0.75 of the target's position.
    if (cameraZoomSlider)
        cameraZoomSlider->SetLocalPosition(Vec3(position.x, position.z, 0) * (1 - cameraZoomSlider->LocalScale().x));
}

void RTSCameraTargetController::Zoom() {
    if (allowZoom) {
        const float wheel = Input::Axis(InputAxis::MouseScrollWheel);
        const float change = std::abs(wheel) < WHEEL_DEAD_ZONE ? 0 : speeds.cameraZoomSpeed * wheel;
        currentCameraZoom = Clamp(currentCameraZoom - change, cameraZoomMinMax.x, cameraZoomMinMax.y);
        if (wheel != 0) CancelTargetLock();
    }
    // This runs even with allowZoom off, because FollowLock moves the goal as well. The default
    // smooth time of 7 becomes 0.07 seconds.
    float& distance = virtualCamera->cameraDistance;
    distance = SmoothDamp(distance, currentCameraZoom, zoomVelocity, cameraZoomSmoothTime / 100, GetTimeScale());
    if (cameraZoomSlider) cameraZoomSlider->SetLocalScale(distance / DISTANCE_AT_FULL_SLIDER);
}

void RTSCameraTargetController::RotateByMouse() {
    if (Input::Pressed(rotationMouseButton) && allowRotate) SetRotating(true);
    if (isRotating && (!Input::Held(rotationMouseButton) || !allowRotate)) SetRotating(false);
    if (!isRotating) return;
    Turn(Input::Axis(InputAxis::MouseX) * speeds.cameraRotateSpeed,
         -Input::Axis(InputAxis::MouseY) * speeds.cameraRotateSpeed);
}

void RTSCameraTargetController::SetRotating(bool rotating) {
    isRotating = SystemCursor::Current().locked = rotating;
    SetActive(PointerObject, !rotating);
    SetActive(rotateCameraCanvasObject, rotating);
}

void RTSCameraTargetController::HandleJoystickRotation() {
    if (dragStart || !allowRotate) return;
    Turn(Read(horizontalJoystickAxis) * speeds.cameraRotateSpeed,
         Read(verticalJoystickAxis) * speeds.cameraRotateSpeed);
}

// A call without a change still eases the overlay, and turnsClockwise keeps the last direction
// meanwhile, so a flip can finish after the yaw has stopped.
void RTSCameraTargetController::Turn(float yawChange, float tiltChange) {
    if (yawChange != 0) {
        turnsClockwise = yawChange > 0;
        virtualCamera->yaw = currentCameraRotate += yawChange;
    }
    if (tiltChange != 0 && allowTiltRotate) {
        virtualCamera->tilt = Clamp(virtualCamera->tilt + tiltChange, cameraTiltMinMax.x, cameraTiltMinMax.y);
    }
    if (!rotateCameraCanvasObject) return;

    // The overlay is an arrow that turns over to point the way of the turn.
    overlayFlip = SmoothDamp(overlayFlip, turnsClockwise ? 180 : 0, flipVelocity, OVERLAY_FLIP_TIME, GetTimeScale());
    // The cosine runs from 1 at 0 degrees through 0 at 90 to -1 at 180, which mirrors the arrow as
    // if it turned over.
    rotateCameraCanvasObject->SetLocalScale({std::cos(ToRadians(overlayFlip)), 1, 1});
    if (yawChange != 0)
        rotateCameraCanvasObject->SetRotation(turnsClockwise ? virtualCamera->yaw : -virtualCamera->yaw);
}

void RTSCameraTargetController::FollowLock() {
    if (lock->object) lock->position = lock->object->Position();
    // The lock's height is taken as well, so this replaces FollowGround. A hard lock jumps the
    // whole way, but the zoom glides in both cases: at 0.02 seconds and a rate of 1.5, by 0.03 of
    // what is left.
    const float share = targetLockSpeed * GetTimeScale();
    cameraTarget->SetPosition(Lerp(cameraTarget->Position(), lock->position, lock->isHard ? 1 : share));
    currentCameraZoom = Lerp(currentCameraZoom, lock->zoom, share);
}

void RTSCameraTargetController::FollowGround() {
    // The ray falls from 9999 to -9999, so it can find ground above the target as well as below.
    // Without a hit the height stays.
    const auto below =
        Physics::RaycastAll({cameraTarget->Position().x, SKY_HEIGHT}, {0, -1}, 2 * SKY_HEIGHT, groundLayer);
    if (!below.empty()) ApproachHeight(below.front()->Bounds().max.y, cameraTargetGroundHeightCheckSmoothTime);
}

void RTSCameraTargetController::ApproachHeight(float height, float rate) {
    const Vec3 position = cameraTarget->Position();
    cameraTarget->SetPosition(WithY(position, Lerp(position.y, height, rate * GetTimeScale())));
}

}  // namespace game
