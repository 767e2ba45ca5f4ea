#pragma once

#include <optional>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace engine {

class Graphic;
class RectMask;

/// Doubles as the index into a vector.
enum Axis { Horizontal, Vertical };

/// Gives an object a rectangle, tied to its parent's by two anchors. Anchors and pivot run from 0 to 1, y up.
///
/// The object's position is the pivot's, so moving the object and setting the anchored position are the same thing.
class RectTransform final : public Component {
public:
    /// The object's rectangle, which is added when it has none: 100 by 100, centred where the object is.
    static RectTransform& Of(GameObject& object) { return object.GetOrAddComponent<RectTransform>(); }
    static RectTransform& Of(const Component& component) { return Of(component.Object()); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 newSize) { SetSizeDelta(newSize - AnchorSpan()); }
    void SetSizeAlong(Axis axis, float length);
    void SetWidth(float width) { SetSizeAlong(Horizontal, width); }
    void SetHeight(float height) { SetSizeAlong(Vertical, height); }
    /// How much larger it is than the space between its anchors; with the anchors together, simply its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// Changing anchors or pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 point);
    /// Places the bottom left and the top right corner, each from its anchor.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less a margin all round.
    void Stretch(float margin = 0);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
    /// The upright box around it. Under an overlay canvas the world is the screen.
    Rect WorldRect() const { return Object().LocalToWorld().Apply(LocalRect()); }
    Rect ScreenRect() const { return LocalToScreen().Apply(LocalRect()); }
    /// These go through the camera of the canvas above, if it has one.
    Affine LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return LocalToScreen().Inverse().Apply(screenPoint); }
    Vec3 ScreenToWorld(Vec2 screenPoint) const { return Object().ToWorld({ScreenToLocal(screenPoint), 0}); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The part of `screenRect` that the screen, masks, groups and canvases above let the player see, if any.
    std::optional<Rect> VisiblePart(Rect screenRect) const;

    /// The components beside it that shape the drawing. They enlist while enabled, which spares each frame the search.
    struct Parts {
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const Graphic* graphic = nullptr;
        const RectMask* mask = nullptr;
    } parts;

private:
    friend class LayoutQueue;

    void OnCreate() override { Refit(); }
    void OnEnable() override;
    void OnParentChanged(Space kept) override;

    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (anchorMax - anchorMin); }
    Vec2 AnchorPoint() const;
    /// Follows a change of the parent's rectangle or of its own settings, and passes it on to the children.
    void Refit();
    void RefitChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 size{100};
    std::optional<Vec2> lastAnchorPoint;
    bool awaitsLayout = false;
};

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float duration);
/// Each leaves the other coordinate to whoever else moves the rectangle.
Tween TweenAnchoredX(RectTransform& rect, float x, float duration);
Tween TweenAnchoredY(RectTransform& rect, float y, float duration);
/// Animates the size delta.
Tween TweenSize(RectTransform& rect, Vec2 size, float duration);

}  // namespace engine
