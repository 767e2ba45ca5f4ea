#include "common/core/extensions/ui_extension.h"

#include "engine/ui/canvas_group.h"

namespace game {
namespace {

constexpr float FADE_DURATION = 0.15f;

void ShowAtOnce(CanvasGroup& target, bool shown, const Action& onComplete) {
    target.SetShown(shown);
    if (onComplete) onComplete();
}

}  // namespace

void FadeIn(CanvasGroup& target, Action onComplete, bool instant) {
    KillTweens(target);
    if (instant) return ShowAtOnce(target, true, onComplete);
    target.SetAlpha(0);
    TweenFade(target, 1, FADE_DURATION).OnComplete([group = Ref(target), onComplete] {
        if (onComplete) onComplete();
        // The callback may have hidden the group again.
        if (group && group->Alpha() == 1 && !IsTweening(*group)) group->SetTakesInput(true);
    });
}

void FadeOut(CanvasGroup& target, Action onComplete, bool instant) {
    KillTweens(target);
    if (instant) return ShowAtOnce(target, false, onComplete);
    // While it fades it is still on screen, so a press there is its own, though its controls no longer answer.
    target.interactable = false;
    target.SetAlpha(1);
    TweenFade(target, 0, FADE_DURATION).OnComplete([group = Ref(target), onComplete] {
        if (group) group->blocksRaycasts = false;
        if (onComplete) onComplete();
    });
}

}  // namespace game
