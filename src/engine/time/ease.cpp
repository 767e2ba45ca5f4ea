/*
 * Shapes progress from 0 to 1, by named eases or by a keyed curve. Each named family is written
 * only as its "in" form; the other directions are mirrored from that.
 */
#include "engine/time/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

/// The eases from `InSine` on come in threes, in this order of families and directions.
enum class Family { Sine, Quad, Cubic, Quart, Back, Bounce };
enum class Direction { In, Out, InOut };
constexpr int DIRECTIONS = 3;

// Four parabolas of equal steepness that meet at 1, where t * 2.75 is 1, 2 and 2.5. Their lowest
// points rise from 0 to 0.75, 0.9375 and 0.984375, so each bounce is smaller.
float BounceOut(float t) {
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float apex, float height) {
        return SPAN * SPAN * (t - apex / SPAN) * (t - apex / SPAN) + height;
    };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * PI / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default: the swing
        // back before the start.
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // The ends return here, so rounding in the formulas cannot shift them.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    if (ease == Ease::Smooth) return SmoothStep(t);

    // InOutQuad is 5 places after InSine: 5 / 3 gives Quad and 5 % 3 gives InOut. A new ease must
    // keep the threes whole.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / DIRECTIONS), x, overshoot); };
    switch (static_cast<Direction>(index % DIRECTIONS)) {
        case Direction::In: return in(t);
        case Direction::Out: return 1 - in(1 - t);
        // Two half-size copies meet at 0.5. For Quad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        case Direction::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With both slopes equal to the chord's, the cubic in `Evaluate` reduces to a straight line.
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so the segment's span is above 0 even where two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    return Lerp(from.value, next->value, SmoothStep(t)) +
           span * t * (1 - t) * ((1 - t) * from.outSlope - t * next->inSlope);
}

}  // namespace engine
