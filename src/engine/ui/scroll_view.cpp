/*
 * Scrolls by moving the content inside the viewport, and draws a bar that mirrors and steers it.
 * The offset is not stored but read from where the content lies, so dragging, wheel, coasting,
 * Reveal and the bar all go through SetOffset, which clamps it. While a drag lasts, the late
 * update only measures the speed; afterwards it coasts on it. The bar reads the view's position
 * each late update and writes it when dragged.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

/// Units a second below which coasting ends.
constexpr float RESTING_SPEED = 5;
/// How quickly, per second, the coasting speed takes on the pointer's.
constexpr float SPEED_TRACKING = 10;
// Keeps the thumb large enough to grab when the content is very long.
constexpr float SMALLEST_THUMB = 0.12f;

/// Between the offset, whose y runs down, and a movement of the content.
Vec2 Mirrored(Vec2 v) {
    // Content moving right lowers the offset's x, and content moving up raises its y. Applying
    // this twice gives the input back, so it serves both directions.
    return {-v.x, v.y};
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 overhang = Overhang();
    return {InverseLerp(0, overhang.x, offset.x), 1 - InverseLerp(0, overhang.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    velocity = Vec2(0);
    // With an overhang of 400, a vertical position of 0.75 becomes an offset of 100.
    SetOffset(Vec2(position.x, 1 - position.y) * Overhang());
}

void ScrollView::Reveal(const RectTransform& item) {
    const Rect window = viewport->LocalRect();
    const Rect wanted = InViewport(item);
    // The first term pushes in what sticks out at the left or bottom, the second at the right or
    // top. In a window from -100 to 100, an item from -160 to -120 gives 60 + 0; an item already
    // inside gives no shift.
    const Vec2 shift = glm::max(window.min - wanted.min, Vec2(0)) + glm::min(window.max - wanted.max, Vec2(0));
    velocity = Vec2(0);
    SetOffset(Offset() + Mirrored(shift));
}

float ScrollView::VisibleShare() const {
    const float hidden = Overhang().y;
    return hidden > 0 ? viewport->Height() / (viewport->Height() + hidden) : 1;
}

void ScrollView::OnUiScroll(const PointerEvent& event) {
    // The offset runs down, hence the minus. A view that scrolls only sideways takes the ordinary
    // wheel for that.
    const Vec2 notches = vertical ? Vec2(event.scroll.x, -event.scroll.y) : Vec2(event.scroll.x - event.scroll.y, 0);
    velocity = Vec2(0);
    SetOffset(Offset() + notches * scrollSensitivity);
}

void ScrollView::OnLateUpdate() {
    const float delta = Time::RealDelta();
    if (!content || !viewport || delta <= 0) return;
    if (dragging) {
        // Blended over several frames, so that one jerky frame does not decide the speed on
        // release. The check for a positive delta above also guards this division.
        velocity = Lerp(velocity, (Offset() - lastOffset) / delta, delta * SPEED_TRACKING);
        lastOffset = Offset();
        return;
    }
    // The power makes the slowing independent of the frame rate: two steps of half a second leave
    // the same 0.135 as one of a second.
    velocity *= std::pow(decelerationRate, delta);
    if (!inertia || Length(velocity) < RESTING_SPEED) velocity = Vec2(0);
    // Runs at rest too, which brings the view back within its limits after the content has shrunk.
    SetOffset(Offset() + velocity * delta);
}

void ScrollView::OnUiBeginDrag(const PointerEvent& event) {
    dragging = event.IsPrimary();
    // Setting lastOffset as well keeps scrolling done since the last drag out of the first speed
    // measured.
    grabOffset = lastOffset = Offset();
}

void ScrollView::OnUiDrag(const PointerEvent& event) {
    if (!dragging) return;
    // Measured from the press and not from the last frame, so clamped steps do not add up: past an
    // edge, the content waits until the pointer is back.
    const Vec2 travel = viewport->ScreenToLocal(event.position) - viewport->ScreenToLocal(event.pressPosition);
    SetOffset(grabOffset + Mirrored(travel));
}

Rect ScrollView::InViewport(const RectTransform& rect) const {
    // Built from local poses, so that it holds while a panel above is scaled to nothing.
    Rect box = rect.LocalRect();
    // Each step carries the box into the space of the link's parent, ending in the viewport's.
    for (const GameObject* link = &rect.Object(); link && link != &viewport->Object(); link = link->Parent()) {
        box = Affine::From(Vec2(link->LocalPosition()), 0, Vec2(link->LocalScale())).Apply(box);
    }
    return box;
}

Vec2 ScrollView::Overhang() const {
    return glm::max(InViewport(*content).Size() - viewport->Size(), Vec2(0));
}

Vec2 ScrollView::Offset() const {
    const Rect window = viewport->LocalRect();
    const Rect sheet = InViewport(*content);
    return {window.min.x - sheet.min.x, sheet.max.y - window.max.y};
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 freedom(horizontal, vertical);
    // A barred direction is multiplied by 0 and keeps its place, even when it lies outside the
    // limits.
    const Vec2 shift = Mirrored(glm::clamp(offset, Vec2(0), Overhang()) - Offset()) * freedom;
    if (shift != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollBar::OnLateUpdate() {
    if (!view) return;
    const float share = ThumbShare();
    // A thumb of 0.25 has 0.75 of the bar to travel, so position 1 puts it from 0.75 to 1.
    const float bottom = view->VerticalPosition() * (1 - share);
    if (thumb->AnchorMin().y != bottom || thumb->AnchorMax().y != bottom + share) {
        thumb->SetAnchors({0, bottom}, {1, bottom + share});
    }
    Object().GetOrAddComponent<CanvasGroup>().SetShown(share < 1);
}

void ScrollBar::OnUiPointerDown(const PointerEvent& event) {
    grip = ShareAt(event.position) - thumb->AnchorMin().y;
    // A press beside the thumb centres it on the pointer; a press on it keeps the grip, so it does
    // not jump.
    if (grip < 0 || grip > ThumbShare()) grip = ThumbShare() / 2;
    OnUiDrag(event);
}

void ScrollBar::OnUiDrag(const PointerEvent& event) {
    // Undoes the mapping in OnLateUpdate: the thumb's lower end, as a share of its free travel, is
    // the position.
    if (event.IsPrimary()) view->SetVerticalPosition(InverseLerp(0, 1 - ThumbShare(), ShareAt(event.position) - grip));
}

float ScrollBar::ThumbShare() const {
    return std::max(view->VisibleShare(), SMALLEST_THUMB);
}

float ScrollBar::ShareAt(Vec2 screenPoint) const {
    const RectTransform& bar = RectTransform::Of(*this);
    return InverseLerp(bar.LocalRect().min.y, bar.LocalRect().max.y, bar.ScreenToLocal(screenPoint).y);
}

}  // namespace engine
