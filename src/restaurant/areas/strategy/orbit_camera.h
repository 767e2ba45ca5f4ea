#pragma once

#include "common/core/prelude.h"

namespace game {

/// A viewpoint that circles a spot on the ground, in a world whose y is up and whose ground is the x-z plane. The
/// engine draws no perspective, so this is the pose that a renderer would take.
class OrbitCamera : public Component {
public:
    float yaw = 0;   ///< Degrees clockwise from +z, seen from above.
    float tilt = 0;  ///< Degrees below the horizon.
    float cameraDistance = 10;
    int priority = 10;  ///< Of several, the highest is looked through.
    bool ignoreTimeScale = false;

    /// Where it looks and its right hand, both along the ground.
    Vec3 FlatForward() const { return {std::sin(ToRadians(yaw)), 0, std::cos(ToRadians(yaw))}; }
    Vec3 FlatRight() const { return {std::cos(ToRadians(yaw)), 0, -std::sin(ToRadians(yaw))}; }
};

}  // namespace game
