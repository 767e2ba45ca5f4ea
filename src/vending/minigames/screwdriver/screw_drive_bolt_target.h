#pragma once

#include "common/core/base/object_model.h"
#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"

namespace game::vending {

class ScrewDriveDraggable;
class ScrewDriveMounting;

/// A screw, seen from the side, that sinks along its negative y axis into its bed.
class ScrewDriveBoltTarget : public TransformObject {
public:
    Ref<GameObject> mainPanel;
    Vec3 initialPosition;
    Ref<Collider> boxCollider;
    Ref<GameObject> boltBedParent;
    std::vector<Ref<SpriteRenderer>> defaultBoltSprites;
    Color initialColor;
    Color completedColor;
    Ref<SpriteRenderer> progress;  ///< Shows the turning.
    std::vector<SpritePtr> progressSprites;
    Ref<ScrewDriveMounting> mounting;

    void Initialize() override;
    void TryLock(ScrewDriveDraggable& screwdriver);
    void EnableProgress();
    /// The screwdriver has come off before the end.
    void OnDetach();
    void OnProgressComplete();
    /// 0 stops the turning.
    void SetAnimationSpeed(float fps);

private:
    void ResetProgressAnimation();
    void SetDefaultSpriteColors(bool isCompleted);
    Routine Spin();

    bool isLocked = false;
    float framesPerSecond = 0;
    int frameIndex = 0;
    RoutineHandle spinning;
};

}  // namespace game::vending
