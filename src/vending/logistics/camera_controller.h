#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"

namespace game::vending {

/// Points the one camera of the city at a district.
class CameraController : public Singleton<CameraController> {
public:
    Ref<Camera> MainCamera;
    Ref<FollowCamera> gameplayCamera;

    /// Jumps there, and follows softly from then on.
    void ChangeCameraTarget(GameObject& target) { RestartRoutine(retargeting, Retarget(target)); }

private:
    Routine Retarget(Ref<GameObject> target);

    RoutineHandle retargeting;
};

/// Pans along a street: by the keys, by pulling at the scenery, or by carrying something to the edge of the screen.
class AreaCameraTargetController : public Singleton<AreaCameraTargetController> {
public:
    float keyboardSpeed = 25;        ///< Units a second.
    float dragSpeed = 4;             ///< Units a pixel and second.
    float edgeScrollSpeed = 20;      ///< Units a second.
    float edgeScrollThreshold = 60;  ///< Pixels.

    void ResetDrag() { isDragging = false; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// Both in units a second.
    float PanSpeed();
    float EdgeScrollSpeed() const;

    Ref<GameObject> currentTarget;
    bool isDragging = false;
    float lastPointerX = 0;
};

}  // namespace game::vending
