/*
 * Scales and fades a panel in and out through one shared animation, which each call replaces, so
 * that opening and closing can interrupt each other.
 */
#include "restaurant/day/status/hover_popup.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/ui/canvas_group.h"

namespace game {
namespace {

/// Shares of the opening time.
constexpr float FADE_IN_SHARE = 1 / 1.5f;
constexpr float CLOSING_SHARE = 0.7f;

}  // namespace

void HoverPopup::AnimatePopupOpen() {
    // A closing that is still running would otherwise switch the object off after it has been
    // reopened.
    animation.Kill();
    auto& group = Object().GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(0);
    Object().SetLocalScale(0);
    Object().SetActive(true);
    PlaySfx(sfxHelper, popupOpenSound);

    // Sets the strength of the ease, not the peak scale: the default 1.08 gives 0.8, and 1 gives
    // 0, which opens without a bounce.
    const float overshoot = (popupBounceScale - 1) * 10;
    animation = Sequence(*this)
                    .Append(TweenScale(Object(), 1, popupAnimDuration).SetEase(Ease::OutBack, overshoot))
                    .Join(TweenFade(group, 1, popupAnimDuration * FADE_IN_SHARE).SetEase(Ease::Linear));
    animation.InRealTime();
}

void HoverPopup::AnimatePopupClose() {
    if (!Object().IsActiveSelf()) return;
    animation.Kill();
    PlaySfx(sfxHelper, popupCloseSound);

    const float duration = popupAnimDuration * CLOSING_SHARE;
    animation = Sequence(*this)
                    .Append(TweenScale(Object(), 0, duration).SetEase(Ease::InQuad))
                    .Join(TweenFade(Object().GetOrAddComponent<CanvasGroup>(), 0, duration).SetEase(Ease::InQuad));
    // Deactivation waits for the end, since the shrinking has to stay visible. At the default 0.25
    // seconds it comes after 0.175.
    animation.InRealTime().OnComplete([this] { Object().SetActive(false); });
}

}  // namespace game
