/*
 * Runs the arrow's endless bobbing, which starts anew when the arrow is enabled and stops when it
 * is hidden.
 */
#include "vending/logistics/area_arrow_indicator.h"

#include "engine/ui/rect_transform.h"

namespace game::vending {

void AreaArrowIndicator::RestartLoop() {
    // A loop still running would pull at the same position as the new one. Starting from zero
    // keeps the swing between 0 and -150 at the default distance.
    loopTween.Kill();
    ElementTransform().SetAnchoredPosition({});
    loopTween = TweenAnchoredY(ElementTransform(), -moveDistance, duration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(LOOP_FOREVER, LoopType::Yoyo)
                    .SetDelay(delay);
}

void AreaArrowIndicator::HideArrow() {
    loopTween.Kill();
    SetDeactive();
}

void AreaArrowIndicator::OnCreate() {
    constexpr float POINTING_DOWN = -90;
    Object().SetLocalRotation(POINTING_DOWN);
}

}  // namespace game::vending
