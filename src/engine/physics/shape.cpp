/*
 * Answers containment, overlap and ray questions for boxes and circles. The work is done in a
 * box's own frame, where its sides are upright and comparing coordinates is enough. Circles are
 * treated as a point with a reach, which lets one distance test serve points, circle pairs and
 * circles against boxes.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Whether `point` lies within `reach` of the shape's box, which for a circle is its centre.
bool IsNear(const Shape& shape, Vec2 point, float reach) {
    // Per axis, how far the point lies beyond the box, or 0 within it. Half size (2, 1) and a
    // local point (5, 5) give (3, 4), so a reach of 5 just touches.
    const Vec2 outside = glm::max(glm::abs(InFrame(point - shape.center, shape.axis)) - shape.halfSize, 0.f);
    return glm::dot(outside, outside) <= reach * reach;
}

bool IsSeparatedByOwnAxes(const Shape& box, const Shape& other) {
    const Shape seen{InFrame(other.center - box.center, box.axis), InFrame(other.axis, box.axis), other.halfSize};
    const Vec2 gap = glm::abs(seen.center) - seen.Extents() - box.halfSize;
    // A gap along either axis proves the boxes apart. Touching edges give 0 and still overlap.
    return gap.x > 0 || gap.y > 0;
}

std::optional<float> DistanceToCircle(float radius, Vec2 origin, Vec2 direction) {
    const float toClosest = -glm::dot(origin, direction);
    // The origin is outside the circle here, so a negative toClosest means it lies behind the ray.
    // Radius 1 seen from (-3, 0) along (1, 0) gives 3 to the closest point and a half chord of 1,
    // so the hit is at 2.
    const float halfChordSquared = radius * radius - glm::dot(origin, origin) + toClosest * toClosest;
    if (toClosest < 0 || halfChordSquared < 0) return std::nullopt;
    return toClosest - std::sqrt(halfChordSquared);
}

std::optional<float> DistanceToBox(Vec2 halfSize, Vec2 origin, Vec2 direction) {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 2; ++i) {
        if (direction[i] == 0) {
            // A ray parallel to these two faces never crosses them, so it must start between them.
            // Dividing by its 0 would make no sense.
            if (std::abs(origin[i]) > halfSize[i]) return std::nullopt;
            continue;
        }
        // The face where the ray leaves. From -3 along +1 with half size 1, it enters at 2 and
        // leaves at 4.
        const float farFace = std::copysign(halfSize[i], direction[i]);
        enter = std::max(enter, (-farFace - origin[i]) / direction[i]);
        leave = std::min(leave, (farFace - origin[i]) / direction[i]);
    }
    // The ray hits if it has entered both pairs of faces before leaving either. A box behind it
    // has a negative leave and fails, as enter starts at 0.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

Vec2 Shape::Extents() const {
    const Vec2 along = glm::abs(axis);
    // Adds up what both half sides contribute: half size (2, 1) turned by a quarter gives (1, 2).
    return along * halfSize.x + Vec2{along.y, along.x} * halfSize.y + radius;
}

bool Shape::Contains(Vec2 point) const {
    return IsNear(*this, point, radius);
}

bool Shape::Overlaps(const Shape& other) const {
    if (other.IsCircle()) return IsNear(*this, other.center, radius + other.radius);
    if (IsCircle()) return IsNear(other, center, radius);
    // Both boxes' axes are needed, since a gap may show along the axes of just one of them.
    return !IsSeparatedByOwnAxes(*this, other) && !IsSeparatedByOwnAxes(other, *this);
}

std::optional<float> Shape::DistanceAlong(Vec2 origin, Vec2 direction) const {
    if (Contains(origin)) return 0.f;
    if (IsCircle()) return DistanceToCircle(radius, origin - center, direction);
    return DistanceToBox(halfSize, InFrame(origin - center, axis), InFrame(direction, axis));
}

}  // namespace engine
