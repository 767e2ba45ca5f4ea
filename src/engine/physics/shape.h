#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// A box (no radius) or a circle (no half size), placed in the world. Edges count as inside.
struct Shape {
    Vec2 center = {0, 0};
    Vec2 axis = {1, 0};  ///< The box's own x axis, of length 1.
    Vec2 halfSize = {0, 0};
    float radius = 0;

    static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }

    bool IsCircle() const { return radius > 0; }
    /// Half the size of the upright rectangle around the shape.
    Vec2 Extents() const;
    Rect Bounds() const { return Rect::Around(center, Extents() * 2.f); }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far a ray travels to reach the shape: 0 from inside. `direction` has length 1.
    std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;

    bool operator==(const Shape&) const = default;
};

/// `vector` as seen from a frame whose x axis is `axis`.
inline Vec2 InFrame(Vec2 vector, Vec2 axis) {
    return {vector.x * axis.x + vector.y * axis.y, vector.y * axis.x - vector.x * axis.y};
}

}  // namespace engine
