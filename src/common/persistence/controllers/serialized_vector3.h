/*
 * Carries a `Vec3` through a saved model, with conversions both ways.
 */
#pragma once

#include "common/core/prelude.h"

namespace game {

/// A position in a saved model.
struct SerializedVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SerializedVector3() = default;
    SerializedVector3(float atX, float atY, float atZ) : x(atX), y(atY), z(atZ) {}
    explicit SerializedVector3(Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    Vec3 ToVector3() const { return {x, y, z}; }

    // These names are the keys in the saved text, so a renamed one no longer matches what older
    // saves hold.
    static void Describe(auto& self, auto member) {
        member("x", self.x);
        member("y", self.y);
        member("z", self.z);
    }
};

}  // namespace game
