/*
 * Produces repeatable random draws and smooth noise. Each draw advances the stream's state, so the
 * order and number of draws shape all later results; the noise instead seeds a fresh stream per
 * lattice point and leaves the shared one alone.
 */
#include "engine/base/random.h"

namespace engine {
namespace {

/// The slope that the lattice point (cellX, cellY) gives the noise at `offset` from it.
float Slope(std::int64_t cellX, std::int64_t cellY, Vec2 offset) {
    constexpr float DIAGONAL = std::numbers::sqrt2_v<float> / 2;
    static const Vec2 gradients[] = {{1, 0},  {DIAGONAL, DIAGONAL},   {0, 1},  {-DIAGONAL, DIAGONAL},
                                     {-1, 0}, {-DIAGONAL, -DIAGONAL}, {0, -1}, {DIAGONAL, -DIAGONAL}};
    // The same point always gets the same gradient, so neighbouring cells agree at shared corners.
    // The 32-bit cast keeps the sign bits of a negative `cellY` out of the half that holds
    // `cellX`.
    RandomStream hash((static_cast<std::uint64_t>(cellX) << 32) ^ static_cast<std::uint32_t>(cellY));
    return glm::dot(gradients[hash.Range(0, static_cast<int>(std::size(gradients)))], offset);
}

}  // namespace

std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
    constexpr int FLOAT_BITS = 24;
    // Takes the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Next() >> (64 - FLOAT_BITS)) / ((1 << FLOAT_BITS) - 1);
}

float RandomStream::Range(float low, float high) {
    return Lerp(low, high, Value());
}

int RandomStream::Range(int low, int high) {
    // An empty range uses up no draw.
    if (high <= low) return low;
    // Subtracts in 64 bits, as the span of two ints can overflow an `int`.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.f, 360.f));
}

float GradientNoise(float x, float y) {
    // Held in 64 bits so that `left + 1` cannot overflow when the rounding saturates.
    const std::int64_t left = FloorToInt(x);
    const std::int64_t bottom = FloorToInt(y);
    const Vec2 inside(x - std::floor(x), y - std::floor(y));
    const auto row = [&](int up) {
        return Lerp(Slope(left, bottom + up, inside - Vec2(0, up)), Slope(left + 1, bottom + up, inside - Vec2(1, up)),
                    SmoothStep(inside.x));
    };
    // At a cell's centre the corners are √2/2 away, so the blend reaches at most about 0.707;
    // dividing by √2 makes that 0.5 either side of the middle.
    return Clamp01(0.5f + Lerp(row(0), row(1), SmoothStep(inside.y)) / std::numbers::sqrt2_v<float>);
}

}  // namespace engine
