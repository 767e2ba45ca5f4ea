/*
 * Keeps the selected list entry within a band of the viewport, and evens out wheel steps. The list
 * scrolls just far enough to bring the entry back to the band's nearer edge.
 */
#include "common/core/widgets/scrolling.h"

#include "engine/ui/event_system.h"

namespace game {
namespace {

constexpr float TOP_MARGIN = 3;

}  // namespace

void AutoScrollRect::OnUpdate() {
    const RectTransform& content = *scrollRect->content;
    const RectTransform& viewport = *scrollRect->viewport;
    GameObject* selected = EventSystem::Selected();
    const float scrollable = content.Height() - viewport.Height();
    // Only direct children of the content count, and a list that fits would make the division
    // below meaningless.
    if (!selected || selected->Parent() != &content.Object() || scrollable <= 0) return;

    // Offsets count from the bottom of the list; this is the one that would put the entry in the middle of the view.
    const float position = selected->LocalPosition().y - content.LocalRect().min.y - viewport.Height() / 2;
    if (std::exchange(previousSelectedPosition, position) == position) return;

    const float offset = scrollable * scrollRect->VerticalPosition();
    // A view of 600 and an entry of 100 give a slack of 250. At offset 400 the band is 300 to 647,
    // so position 700 moves the offset by 53.
    const float slack = (viewport.Height() - RectTransform::Of(*selected).Height()) / 2;
    const float upper = offset + slack - TOP_MARGIN;
    const float lower = offset - slack + bottomOverflow;
    if (position >= lower && position <= upper) return;
    const float overshoot = position - (position > upper ? upper : lower);
    scrollRect->SetNormalizedPosition({0, (offset + overshoot) / scrollable});
}

void ScrollRectCustom::OnUiScroll(const PointerEvent& event) {
    PointerEvent step = event;
    // Keeps the direction only: -3.5 becomes -1.
    if (event.scroll.y != 0) step.scroll = {0, std::copysign(1.f, event.scroll.y)};
    ScrollView::OnUiScroll(step);
}

}  // namespace game
