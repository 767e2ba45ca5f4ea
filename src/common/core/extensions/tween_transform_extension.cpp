/*
 * Plays scale effects. The three punches share one sequence that sets the start scale at once,
 * then tweens to a peak and on to the end, 0.15 seconds each way; the pulse is a single endless
 * tween.
 */
#include "common/core/extensions/tween_transform_extension.h"

namespace game {
namespace {

constexpr float STEP_DURATION = 0.15f;
constexpr float OVERSHOOT = 1.2f;
constexpr float PULSE_SMALLEST = 0.95f;

Sequence Punch(GameObject& target, float start, float peak, float end, Action onComplete) {
    target.SetLocalScale(start);
    const Sequence punch(target);
    punch.Append(TweenScale(target, peak, STEP_DURATION)).Append(TweenScale(target, end, STEP_DURATION));
    if (onComplete) punch.OnComplete(std::move(onComplete));
    return punch;
}

}  // namespace

Sequence PunchScaleAppear(GameObject& target, Action onComplete, float endValue) {
    // The peak is relative to the end value: for 2 the object swells to 2.4 and settles at 2.
    return Punch(target, 0, endValue * OVERSHOOT, endValue, std::move(onComplete));
}

Sequence PunchScaleDisappear(GameObject& target, Action onComplete) {
    return Punch(target, 1, OVERSHOOT, 0, std::move(onComplete));
}

Sequence PunchScale(GameObject& target, Action onComplete) {
    return Punch(target, 1, OVERSHOOT, 1, std::move(onComplete));
}

Tween PulseScale(GameObject& target, float duration, float largest) {
    target.SetLocalScale(PULSE_SMALLEST);
    // Yoyo plays every second loop backwards, so a full swell and shrink takes twice `duration`.
    return TweenScale(target, largest, duration).SetEase(Ease::InSine).SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

}  // namespace game
