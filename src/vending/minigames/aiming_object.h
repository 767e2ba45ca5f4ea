#pragma once

#include "common/core/base/object_model.h"
#include "common/core/prelude.h"

namespace game::vending {

/// Something in the player's hand that turns to face the work.
class AimingObject : public TransformObject {
public:
    Ref<GameObject> targetToLookAt;
    float rotationSpeed = 10;  ///< Rate of approach, per second.
    float zRotateOffset = 0;   ///< Degrees counter-clockwise from its up side to the side that faces the target.

    /// Whether it is turning toward the target.
    bool CanUpdate() const { return canUpdate; }
    void ToggleCanUpdate(bool value, bool rotateToZero = true);

protected:
    void OnUpdate() override;

private:
    bool canUpdate = false;
    Tween straightening;
};

}  // namespace game::vending
