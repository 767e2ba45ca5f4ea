#pragma once

#include "common/core/widgets/screen_element.h"

namespace game {

/// A bar that fills from the left and pulses once it is full.
class ProgressBar : public ScreenElement {
public:
    Ref<Image> fillImage;

    void Show(Action onComplete = {}, bool isInstant = false) override;
    void Hide(Action onComplete = {}, bool isInstant = false) override;

    /// At once. From 100 on the bar pulses.
    void UpdateFillAmount(float percentage);
    /// These two ease the fill to the share reached, and start no pulse.
    void UpdateFillAmount(int current, int min, int max, float updateTime, Ease ease);
    void UpdateFillAmount(int current, int max);
    void OnKillAnimation() { pulse.Kill(); }

private:
    Tween pulse;
};

}  // namespace game
