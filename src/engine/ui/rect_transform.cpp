/*
 * Keeps a rectangle placed and sized against its parent's. Changes to the anchors, the pivot or
 * the size delta run Refit, which moves the object to hold its anchored position, works out the
 * size and passes a changed size on to the children and the layout. What ties this together is
 * lastAnchorPoint, the anchor point that the present local position was set against; it is empty
 * until the first fit. The remaining functions convert screen points, find the visible part and
 * animate.
 */
#include "engine/ui/rect_transform.h"

#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"

namespace engine {

Vec2 RectTransform::AnchoredPosition() const {
    // Until Refit has run, this still measures from the old anchor point, so a change of the
    // parent does not alter the result.
    return Vec2(Object().LocalPosition()) - lastAnchorPoint.value_or(AnchorPoint());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    lastAnchorPoint = AnchorPoint();
    Object().SetLocalPosition({*lastAnchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetSizeAlong(Axis axis, float length) {
    Vec2 delta = sizeDelta;
    // In a parent 400 wide with anchors at 0 and 1, a length of 300 gives a delta of -100.
    delta[axis] = length - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refit();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Without a recorded anchor point the position would be measured from the new anchors, so the
    // old one is recorded first.
    if (!lastAnchorPoint) Refit();
    anchorMin = min;
    anchorMax = max;
    Refit();
}

void RectTransform::SetPivot(Vec2 point) {
    if (!lastAnchorPoint) Refit();
    pivot = point;
    Refit();
    // A new pivot shifts the local rectangle but not the size, so Refit alone would not reach the
    // children.
    RefitChildren();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and -10 give a size delta of -20 and, with the pivot at 0.5, an anchored
    // position of 10 - 10 = 0.
    SetAnchoredPosition(min + (max - min) * pivot);
}

void RectTransform::Stretch(float margin) {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(margin), Vec2(-margin));
}

Affine RectTransform::LocalToScreen() const {
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen() * Object().LocalToWorld() : Object().LocalToWorld();
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Affine toScreen = LocalToScreen();
    return toScreen.Determinant() != 0 && LocalRect().Contains(toScreen.Inverse().Apply(screenPoint));
}

std::optional<Rect> RectTransform::VisiblePart(Rect screenRect) const {
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsShown() || !Object().IsActive() || GroupState::Of(Object()).alpha <= 0) return {};

    const auto cutTo = [&screenRect](const Rect& limit) {
        screenRect = {glm::max(screenRect.min, limit.min), glm::min(screenRect.max, limit.max)};
    };
    cutTo(Screen::FRAME);
    for (const GameObject* object = &Object(); object; object = object->Parent()) {
        const auto* rect = object->GetComponent<RectTransform>();
        if (!rect) continue;
        // A mask cuts what is below it, so its own rectangle is left whole.
        if (rect->parts.mask && rect != this) cutTo(rect->ScreenRect());
        // Masks above a canvas that sorts by itself do not cut it, so the walk ends there.
        if (rect->parts.canvas && rect->parts.canvas->SortsByItself()) break;
    }
    // Limits that do not overlap leave max below min, which shows here as a negative size.
    if (screenRect.Width() <= 0 || screenRect.Height() <= 0) return {};
    return screenRect;
}

void RectTransform::OnEnable() {
    MarkLayoutDirty(Object());
}

void RectTransform::OnParentChanged(Space kept) {
    // The object stays where it is in the world, so its anchored position must be measured afresh
    // instead of carried over.
    if (kept == Space::World) lastAnchorPoint.reset();
    Refit();
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Object().Parent();
    const auto* outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return outer ? outer->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect outer = ParentRect();
    return outer.min + outer.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refit() {
    // The argument is read against the old anchor point and applied to the new one. With the
    // anchor point at 100 and the object at 80, the anchored position is -20; if the point moves
    // to 150, the object goes to 130. On the first fit nothing moves.
    if (lastAnchorPoint != AnchorPoint()) SetAnchoredPosition(AnchoredPosition());

    const Vec2 newSize = AnchorSpan() + sizeDelta;
    // Children depend on this rectangle's size and pivot, not on its position, so an unchanged
    // size ends the descent.
    if (newSize == size) return;
    size = newSize;
    RefitChildren();
    MarkLayoutDirty(Object());
}

void RectTransform::RefitChildren() {
    for (GameObject* child : Object().Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Refit();
    }
}

namespace {

Tween TweenAnchoredAlong(RectTransform& rect, Axis axis, float end, float duration) {
    const auto set = [&rect, axis](float value) {
        // Read anew at each step, so that tweens of x and y can run side by side.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenValue(
        rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, end, duration);
}

}  // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                         duration);
}

Tween TweenAnchoredX(RectTransform& rect, float x, float duration) {
    return TweenAnchoredAlong(rect, Horizontal, x, duration);
}

Tween TweenAnchoredY(RectTransform& rect, float y, float duration) {
    return TweenAnchoredAlong(rect, Vertical, y, duration);
}

Tween TweenSize(RectTransform& rect, Vec2 size, float duration) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, duration);
}

}  // namespace engine
