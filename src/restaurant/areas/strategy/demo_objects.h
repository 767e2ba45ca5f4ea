#pragma once

#include "common/core/prelude.h"

/// Props for trying out the strategy camera.

namespace game {

class RTSCameraTargetController;

/// Wanders between random spots above the ground.
class MoveToRandomPosition : public Component {
public:
    float moveRange = 10;
    float smoothTranslate = 1;  ///< Rate of approach, per second.
    float timerTime = 3;        ///< Seconds between two goals.

private:
    void OnStart() override { PickGoal(); }
    void OnUpdate() override;

    void PickGoal();

    Vec3 moveToPos;
    float timer = 0;
};

/// Shows an object's outline while it is enabled.
class TrelOutline : public Component {
public:
    Ref<GameObject> picture;

private:
    void OnCreate() override { SetActive(picture, false); }
    void OnEnable() override { SetActive(picture, true); }
    void OnDisable() override { SetActive(picture, false); }
};

/// Outlines the object tagged "Cubes" under the pointer, and locks the camera onto it on a click.
class ObjectSelector : public Component {
public:
    Ref<RTSCameraTargetController> cameraTargetController;

private:
    void OnUpdate() override;

    void Select(GameObject* object);

    Ref<GameObject> currentSelected;
};

}  // namespace game
