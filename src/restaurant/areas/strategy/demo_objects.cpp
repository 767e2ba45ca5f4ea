/*
 * Moves wanderers towards random goals and turns a press on a tagged object into a camera lock.
 * ObjectSelector looks under the pointer every frame, passes the outline on through Select, and on
 * a press hands the selection to the camera controller.
 */
#include "restaurant/areas/strategy/demo_objects.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "restaurant/areas/strategy/rts_camera_target_controller.h"

namespace game {
namespace {

constexpr float WANDER_HEIGHT = 2.471f;
constexpr float STILL_ZOOM = 10;
constexpr float WANDERER_ZOOM = 20;

void SetOutlined(GameObject* object, bool isOutlined) {
    if (auto* outline = object ? object->GetComponent<TrelOutline>() : nullptr) outline->SetEnabled(isOutlined);
}

}  // namespace

void MoveToRandomPosition::OnUpdate() {
    timer -= Time::Delta();
    if (timer <= 0) PickGoal();
    SetPosition(Lerp(Position(), moveToPos, Time::Delta() * smoothTranslate));
}

void MoveToRandomPosition::PickGoal() {
    timer = timerTime;
    moveToPos = {Random::Range(-moveRange, moveRange), WANDER_HEIGHT, Random::Range(-moveRange, moveRange)};
}

void ObjectSelector::OnUpdate() {
    const Collider* hit = Physics::OverlapPoint(Input::PointerWorld());
    // Over empty space the last selection and its outline stay, and a press does nothing; a
    // collider with another tag clears them.
    if (!hit) return;
    Select(hit->Object().Tag() == "Cubes" ? &hit->Object() : nullptr);
    if (!currentSelected || !Input::Pressed()) return;

    // A wanderer is passed as an object, so the lock keeps following it; for others the position
    // is enough.
    if (currentSelected->GetComponent<MoveToRandomPosition>()) {
        cameraTargetController->LockOnTarget(*currentSelected, WANDERER_ZOOM, true);
    } else {
        cameraTargetController->LockOnTarget(currentSelected->Position(), STILL_ZOOM);
    }
}

void ObjectSelector::Select(GameObject* object) {
    if (currentSelected == object) return;
    SetOutlined(currentSelected, false);
    currentSelected = object;
    SetOutlined(currentSelected, true);
}

}  // namespace game
