#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Vectors start at zero. Narrowing is spelt out: `Vec2(position)` drops the depth.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / PI);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Unlike `std::clamp`, well defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// Overshoots when `t` leaves 0..1, as the back and bounce eases need.
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <class T>
requires std::is_class_v<T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Nearest whole number, halves to the even neighbour. All three saturate, and take NaN to 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back again as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// The distance as seen on screen, ignoring depth.
inline float PlanarDistance(Vec3 a, Vec3 b) {
    return Distance(Vec2(a), Vec2(b));
}
/// Unit length, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// Counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// Degrees counter-clockwise from the x axis.
float AngleOf(Vec2 direction);

inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

/// An axis-aligned rectangle, y up. Its edges belong to it.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the unit axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    /// The smallest rectangle around `rect` once carried through this map.
    Rect Apply(const Rect& rect) const;
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; its stand-in sends every point to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
