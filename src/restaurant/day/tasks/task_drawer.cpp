/*
 * Unfolding grows the height first and then fades the rows in, and folding runs the same two steps
 * backwards. Hover events start an animation only while none is active. A pointer that leaves in
 * the middle of one is remembered in pendingCollapse, which the end of the unfolding acts on.
 */
#include "restaurant/day/tasks/task_drawer.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

void TaskDrawer::Snap(bool expanded) {
    // Stopped first, so that a half-done tween does not go on changing the height and alpha set
    // below.
    animation.Kill();
    isExpanded = expanded;
    pendingCollapse = false;
    SetActive(taskContainer, expanded);
    taskContainer->SetAlpha(expanded ? 1 : 0);
    RectTransform::Of(*this).SetHeight(expanded ? ExpandedHeight() : collapsedHeight);
}

void TaskDrawer::OnUiPointerEnter(const PointerEvent& /*event*/) {
    pendingCollapse = false;
    if (!animation.IsActive() && !isExpanded) Expand();
}

void TaskDrawer::OnUiPointerExit(const PointerEvent& /*event*/) {
    // The flag is set during folding too, but the Snap that ends the folding clears it.
    if (animation.IsActive()) {
        pendingCollapse = true;
    } else if (isExpanded) {
        Collapse();
    }
}

float TaskDrawer::ExpandedHeight() const {
    const int rows = Count(taskContainer->Object().Children());
    // With the default sizes, three rows give 60 + 3 * 115 + 2 * 5 + 60 = 475. The max keeps an
    // empty list from subtracting a gap.
    return collapsedHeight + rows * taskItemHeight + std::max(rows - 1, 0) * taskSpacing + expandExtraPadding;
}

Tween TaskDrawer::TweenHeight(float height, Ease ease) const {
    return TweenProperty(RectTransform::Of(*this), &RectTransform::Height, &RectTransform::SetHeight, height,
                         expandDuration)
        .SetEase(ease);
}

void TaskDrawer::Expand() {
    isExpanded = true;
    SetActive(taskContainer, true);
    animation = Sequence(*this)
                    .Append(TweenHeight(ExpandedHeight(), expandEase))
                    .Append(TweenFade(*taskContainer, 1, taskFadeInDuration).SetEase(Ease::OutCubic));
    animation.InRealTime().OnComplete([this] {
        if (pendingCollapse) Collapse();
    });
}

void TaskDrawer::Collapse() {
    isExpanded = false;
    animation = Sequence(*this)
                    .Append(TweenFade(*taskContainer, 0, taskFadeOutDuration).SetEase(Ease::InCubic))
                    .Append(TweenHeight(collapsedHeight, collapseEase));
    animation.InRealTime().OnComplete([this] { Snap(false); });
}

}  // namespace game
