#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Shows part of a larger content, which is moved by dragging or by the wheel and coasts when let go.
class ScrollView : public Component, public IPressHandler, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> viewport;  ///< Carries the mask.
    Ref<RectTransform> content;   ///< A child of the viewport.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of the speed that is left after a second.
    float scrollSensitivity = 80;     ///< Units a wheel notch.

    /// 0 to 1 each way: (0, 1) shows the top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const RectTransform& item);
    /// How much of the content's height fits, up to 1.
    float VisibleShare() const;

    void OnUiScroll(const PointerEvent& event) override;

private:
    void OnDisable() override { dragging = false; }
    void OnLateUpdate() override;
    void OnUiPointerDown(const PointerEvent& /*event*/) override { velocity = Vec2(0); }
    void OnUiBeginDrag(const PointerEvent& event) override;
    void OnUiDrag(const PointerEvent& event) override;
    void OnUiEndDrag(const PointerEvent& /*event*/) override { dragging = false; }

    /// Where a rectangle lies in the viewport's space.
    Rect InViewport(const RectTransform& rect) const;
    /// How far the content reaches beyond the viewport.
    Vec2 Overhang() const;
    /// How far the viewport's top left corner lies right of and below the content's.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    Vec2 velocity{0};  ///< Of the offset.
    Vec2 lastOffset{0};
    Vec2 grabOffset{0};
    bool dragging = false;
};

/// The upright bar beside a scroll view. It shows only while there is something to scroll.
class ScrollBar : public Component, public IPressHandler, public IDragHandler {
public:
    Ref<ScrollView> view;
    Ref<RectTransform> thumb;  ///< A child, stretched over its share of the bar.

private:
    void OnLateUpdate() override;
    void OnUiPointerDown(const PointerEvent& event) override;
    void OnUiDrag(const PointerEvent& event) override;

    float ThumbShare() const;
    /// 0 at the bottom of the bar, 1 at the top.
    float ShareAt(Vec2 screenPoint) const;

    float grip = 0;  ///< From the thumb's lower end to the pointer, as a share of the bar.
};

}  // namespace engine
