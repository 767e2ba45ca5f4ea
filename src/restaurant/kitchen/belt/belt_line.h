#pragma once

#include "common/core/prelude.h"

namespace game {

/// The straight stretch along which the belt carries things.
struct BeltLine {
    /// A dish let go less than this above or below the line lands on the belt.
    static constexpr float CATCH_HEIGHT = 2;

    Vec3 start;
    Vec3 end;

    Vec3 Direction() const { return Normalized(end - start); }
    float Length() const { return Distance(start, end); }
    /// How far along the line a point lies.
    float Progress(Vec3 point) const { return glm::dot(point - start, Direction()); }
    Vec3 At(float x) const { return WithX(start, x); }
    bool Spans(float x) const { return x >= std::min(start.x, end.x) && x <= std::max(start.x, end.x); }
    bool Catches(Vec3 point) const { return Spans(point.x) && std::abs(point.y - start.y) < CATCH_HEIGHT; }
    /// On screen, to the nearest point of the stretch.
    float DistanceTo(Vec3 point) const {
        return PlanarDistance(point, start + Direction() * Clamp(Progress(point), 0, Length()));
    }
};

}  // namespace game
