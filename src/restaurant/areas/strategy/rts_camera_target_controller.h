#pragma once

#include <optional>

#include "common/core/base/singletons.h"
#include "engine/input/input.h"

namespace game {

class OrbitCamera;

/// A free camera for a view from above: it pans by the screen's edges, by dragging and by keys, zooms, turns, follows
/// the ground and locks onto things. The restaurant keeps one switched off, only to hide the interface with.
class RTSCameraTargetController : public Component, public StaticInstance<RTSCameraTargetController> {
public:
    /// The settings that the player's sensitivity scales.
    struct Speeds {
        float CameraMovementLimit = 25;  ///< Radius around the origin.
        /// Hundredths of a world unit a second for each pixel of pull, at the closest zoom.
        float cameraMouseSpeed = 2;
        float cameraRotateSpeed = 4;       ///< Degrees for each unit of the pointer's movement.
        float cameraKeysSpeed = 6;         ///< World units a second at the closest zoom.
        float cameraZoomSpeed = 4;         ///< World units a wheel notch.
        float verticalHeightSpeed = 1.5f;  ///< Rate of approach, per second.
    };
    /// An analogue control. One that is not set rests at 0.
    using AxisReader = std::function<float()>;

    Ref<OrbitCamera> virtualCamera, cinematicVirtualCamera, farCinematicVirtualCamera;
    Ref<GameObject> cameraTarget;
    LayerMask groundLayer;
    bool FreeformCamera = false;  ///< Lets the player raise and lower the target.

    AxisReader horizontalKeyboardAxis, verticalKeyboardAxis, horizontalJoystickAxis, verticalJoystickAxis,
        verticalHeightAxis;
    PointerButton rotationMouseButton = PointerButton::Secondary;
    PointerButton dragMoveMouseButton = PointerButton::Middle;
    bool independentTimeScale = true;
    bool independentCameraBrainTimeScale = true;
    bool allowRotate = true, allowTiltRotate = true, allowZoom = true;
    bool allowDragMove = true, allowKeysMove = true, allowScreenSideMove = true;

    Speeds speeds;
    Vec2 cameraTiltMinMax{15, 75};
    Vec2 cameraZoomMinMax{5, 100};
    float cameraMoveDeadZone = 5;                       ///< Pixels.
    float screenSidesZoneSize = 60;                     ///< Pixels.
    float targetLockSpeed = 1.5f;                       ///< Rate of approach, per second.
    float cameraTargetGroundHeightCheckSmoothTime = 4;  ///< Rate of approach, per second.
    float cameraZoomSmoothTime = 7;                     ///< Hundredths of a second.

    Ref<GameObject> cameraZoomSlider, compasUiImageObject, PointerObject;
    Ref<GameObject> mouseDragCanvasObject, mouseDragStartPoint, mouseDragEndPoint, rotateCameraCanvasObject;
    Ref<CanvasGroup> GameCanvasGroup;

    void HideUI();
    void ShowUI();
    /// To the far overview without the interface, and back.
    void LookOut();
    void LookOutIn();

    /// 0 to 1; the middle leaves the speeds as designed.
    void ChangeCameraSensitivity(float sensitivity);
    void SetCameraMovementLimit(float limit) { speeds.CameraMovementLimit = limit; }
    void JumpCameraTargetToPos(float x, float z);
    /// A hard lock sits on the spot; a soft one glides towards it. Any panning or zooming ends it.
    void LockOnTarget(Vec3 position, float zoomFactor, bool hardLock = false);
    void LockOnTarget(GameObject& object, float zoomFactor, bool hardLock = false);
    void CancelTargetLock() { lock.reset(); }
    void HandleJoystickRotation();
    /// The frame time in use.
    float GetTimeScale() const { return Time::Delta(independentTimeScale ? Clock::Real : Clock::Game); }

private:
    struct Lock {
        Vec3 position;
        Ref<GameObject> object;
        float zoom;
        bool isHard;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool MoveByScreenEdge();
    void MoveByDrag();
    void MoveByKeys();
    void Zoom();
    void RotateByMouse();
    void SetRotating(bool rotating);
    void Turn(float yawChange, float tiltChange);
    void FollowLock();
    void FollowGround();
    void MoveAlongGround(Vec2 direction, float speed);
    void ApproachHeight(float height, float rate);
    Routine DemoteCinematicCamera();

    Speeds designedSpeeds;
    std::optional<Lock> lock;
    std::optional<Vec2> dragStart;
    bool isRotating = false;
    bool turnsClockwise = false;
    float currentCameraZoom = 0;
    float currentCameraRotate = 45;
    float zoomVelocity = 0;
    float overlayFlip = 0;  ///< Degrees about the upright axis.
    float flipVelocity = 0;
};

}  // namespace game
