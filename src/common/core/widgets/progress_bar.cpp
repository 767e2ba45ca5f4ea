/*
 * Adds a fill and a pulse to the fading panel. Showing empties the bar, and hiding ends the pulse
 * and restores the scale.
 */
#include "common/core/widgets/progress_bar.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float PULSE_LARGE = 1.05f;
constexpr float PULSE_DURATION = 0.6f;
constexpr float FILL_DURATION = 0.15f;

}  // namespace

void ProgressBar::Show(Action onComplete, bool isInstant) {
    ScreenElement::Show(std::move(onComplete), isInstant);
    UpdateFillAmount(0);
}

void ProgressBar::Hide(Action onComplete, bool isInstant) {
    // Stopped before the scale is reset below, which a running pulse would change again.
    OnKillAnimation();
    ScreenElement::Hide(std::move(onComplete), isInstant);
    Object().SetLocalScale(1);
}

void ProgressBar::UpdateFillAmount(float percentage) {
    const float share = percentage / 100;
    fillImage->SetFillAmount(share);
    // The check keeps repeated calls at 100 or more from stacking pulses.
    if (share >= 1 && !pulse.IsActive()) pulse = PulseScale(Object(), PULSE_DURATION, PULSE_LARGE);
}

void ProgressBar::UpdateFillAmount(int current, int min, int max, float updateTime, Ease ease) {
    // A current value of 4 between 0 and 10 eases the fill to 0.4.
    TweenFill(*fillImage, InverseLerp(min, max, current), updateTime).SetEase(ease);
}

void ProgressBar::UpdateFillAmount(int current, int max) {
    UpdateFillAmount(current, 0, max, FILL_DURATION, Ease::OutQuad);
}

}  // namespace game
