#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class BodyType {
    Dynamic,    ///< Falls, and is stopped by solid colliders.
    Kinematic,  ///< Moves only by its own velocity.
};

/// Lets an object move by itself, with the solid colliders on and below it as its shape. Its settings, and the object's
/// pose, can be changed at any time. A collider without a body is fixed scenery.
class Body final : public Component {
public:
    BodyType type;
    float gravityScale = 1;
    float linearDamping = 0;       ///< Per second.
    float angularDamping = 0.05f;  ///< Per second.
    bool freezeRotation = false;
    Vec2 velocity;
    float angularVelocity = 0;  ///< Degrees a second.

    explicit Body(BodyType bodyType = BodyType::Dynamic) : type(bodyType) {}

    bool IsSimulated() const { return type == BodyType::Dynamic && IsActiveAndEnabled(); }
    /// Zeroes velocity and spin.
    void Halt() {
        velocity = {};
        angularVelocity = 0;
    }
};

}  // namespace engine
