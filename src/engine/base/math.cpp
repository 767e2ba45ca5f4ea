/*
 * Scalar, angle, vector and plane-map arithmetic on top of glm. The three roundings share
 * `Saturate`, the angle functions build on `Repeat`, and the vector overloads share templates for
 * two and three dimensions. `Rotated` goes through `Affine`, so both turn the same way.
 */
#include "engine/base/math.h"

#include <limits>

#include <glm/common.hpp>

namespace engine {
namespace {

// Vectors of this length or less normalize to zero.
constexpr float SHORTEST_DIRECTION = 1e-5f;

int Saturate(float whole) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and converting it to `int` is undefined.
    if (std::isnan(whole)) return 0;
    // Clamped as double because float cannot hold the largest `int`: it would round up to
    // 2147483648, which overflows the conversion.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = Distance(from, to);
    // Returns `to` itself within reach, so a repeated step arrives exactly. The zero test avoids a
    // division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > SHORTEST_DIRECTION ? v / length : Vector(0);
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

float Repeat(float value, float length) {
    // `floor` rounds down, so negative values wrap upwards: -30 with length 360 gives -30 + 360 =
    // 330. The clamp absorbs rounding errors.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 is 1 past the peak and gives 3 - 1 = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. An exact half turn stays at 180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, with a tiny floor for values around
    // zero; 0 and 1e-30 still differ.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::From({0, 0}, degrees, {1, 1}).ApplyToVector(v);
}

float AngleOf(Vec2 direction) {
    return ToDegrees(std::atan2(direction.y, direction.x));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(ToRadians(degrees));
    const float sine = std::sin(ToRadians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    // The absolute axis extents add up to the full new size: a unit square turned by 45 degrees
    // becomes about 1.41 wide and high.
    return Rect::Around(Apply(rect.Center()), glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height()));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // Needs the inverse axes first. The origin is chosen so that the old origin maps back to zero:
    // scale 2 with origin (4, 0) gives scale 0.5 with origin (-2, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace engine
