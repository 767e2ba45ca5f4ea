#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// Folds the task list up to its header, and unfolds it while the pointer is over it. It sets the height of its own
/// rectangle, in real time.
class TaskDrawer : public Component, public IHoverHandler {
public:
    Ref<CanvasGroup> taskContainer;  ///< Its children are the rows.
    float collapsedHeight = 60;      ///< The header, with the space above and below it.
    float taskItemHeight = 115;
    float taskSpacing = 5;
    float expandExtraPadding = 60;
    bool startExpanded = false;
    float expandDuration = 0.25f;  ///< Seconds of real time.
    Ease expandEase = Ease::OutCubic;
    Ease collapseEase = Ease::InCubic;
    float taskFadeInDuration = 0.2f;    ///< Seconds of real time.
    float taskFadeOutDuration = 0.15f;  ///< Seconds of real time.

    bool IsExpanded() const { return isExpanded; }
    /// Takes that state at once, sized for the rows there are now.
    void Snap(bool expanded);

private:
    void OnCreate() override { Snap(startExpanded); }
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent& event) override;

    float ExpandedHeight() const;
    Tween TweenHeight(float height, Ease ease) const;
    void Expand();
    void Collapse();

    Sequence animation;
    bool isExpanded = false;
    bool pendingCollapse = false;  ///< The pointer left while the list was unfolding.
};

}  // namespace game
