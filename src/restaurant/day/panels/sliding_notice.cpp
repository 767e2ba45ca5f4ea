/*
 * Plays one motion at a time, held in a single sequence that each new slide kills before it starts
 * its own. SlideIn starts from the sunk position and may schedule SlideOut, which ends in
 * HideImmediate. That leaves the box inactive, transparent and back at rest.
 */
#include "restaurant/day/panels/sliding_notice.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

/// Fading in and leaving take this share of the time that sliding in does.
constexpr float QUICK_SHARE = 0.7f;

}  // namespace

void SlidingNotice::SlideIn(std::optional<float> stayFor) {
    motion.Kill();
    RectTransform& rect = RectTransform::Of(*this);
    // SunkPosition also records the rest position on first use, so it is read before the box is
    // moved. A rest at y 100 with a distance of 80 starts at y 20.
    rect.SetAnchoredPosition(SunkPosition());
    Group().SetAlpha(0);
    Object().SetActive(true);
    isSliding = true;

    motion = Sequence(*this)
                 .AppendInterval(delay)
                 .Append(TweenAnchoredPosition(rect, RestPosition(), animDuration).SetEase(Ease::OutQuart))
                 .Join(TweenFade(Group(), 1, animDuration * QUICK_SHARE).SetEase(Ease::OutCubic))
                 .AppendCallback([this] { isSliding = false; });
    // With the default times and a stay of 3 seconds, leaving starts after 0.2 + 0.5 + 3 = 3.7
    // seconds.
    if (stayFor) motion.AppendInterval(*stayFor).OnComplete([this] { SlideOut(); });
    motion.InRealTime();
}

void SlidingNotice::SlideOut(Action onComplete) {
    if (!IsShowing()) {
        if (onComplete) onComplete();
        return;
    }
    motion.Kill();
    isSliding = true;
    const float duration = animDuration * QUICK_SHARE;
    motion =
        Sequence(*this)
            .Append(TweenAnchoredPosition(RectTransform::Of(*this), SunkPosition(), duration).SetEase(Ease::InCubic))
            .Join(TweenFade(Group(), 0, duration).SetEase(Ease::InCubic));
    motion.InRealTime().OnComplete([this, onComplete = std::move(onComplete)] {
        // The box is hidden before the callback runs, so the callback may show it again.
        HideImmediate();
        if (onComplete) onComplete();
    });
}

void SlidingNotice::HideImmediate() {
    motion.Kill();
    isSliding = false;
    Group().SetAlpha(0);
    RectTransform::Of(*this).SetAnchoredPosition(RestPosition());
    Object().SetActive(false);
}

Vec2 SlidingNotice::RestPosition() {
    if (!restPosition) restPosition = RectTransform::Of(*this).AnchoredPosition();
    return *restPosition;
}

CanvasGroup& SlidingNotice::Group() const {
    return Object().GetOrAddComponent<CanvasGroup>();
}

}  // namespace game
