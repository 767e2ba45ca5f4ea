#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    Smooth,  ///< t * t * (3 - 2t)
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far past its end a back ease swings: this value gives a tenth.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// `t` is clamped to 0..1; both ends map to themselves exactly.
float Eased(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

/// A designer's curve through keys in rising order of time. It holds its end values outside them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    bool IsEmpty() const { return keys.empty(); }
    /// 0 for an empty curve.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace engine
