#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

/// Automatic layout. Widths are settled first and heights after, so that a wrapped text knows its lines. A change is
/// laid out once, after the late updates; call `RebuildLayout` to have the result at once.

namespace engine {

/// The room that something asks for along one axis.
struct SizeHint {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its weight when spare room is shared out.
};

/// Content with a size of its own.
class IMeasurable {
public:
    virtual SizeHint Measure(Axis axis) const = 0;

protected:
    ~IMeasurable() = default;
};

/// The wish of the object's layout group, or else of its graphic, as overruled by its `LayoutElement`.
SizeHint MeasureObject(const GameObject& object, Axis axis);
inline float PreferredWidth(const GameObject& object) {
    return MeasureObject(object, Horizontal).preferred;
}
inline float PreferredHeight(const GameObject& object) {
    return MeasureObject(object, Vertical).preferred;
}

/// Lays out the object and everything below it now, even while it is inactive.
void RebuildLayout(GameObject& object);
/// Asks for a new layout of whatever the object takes part in. Only needed after changing a layout component's
/// settings in a later frame than it was enabled in.
void MarkLayoutDirty(GameObject& object);

/// Base of the components whose coming and going calls for a new layout.
class LayoutComponent : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { MarkLayoutDirty(Object()); }
};

/// Overrules the size that its object asks of a layout group. A negative value leaves that wish as it is.
class LayoutElement : public LayoutComponent {
public:
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    Vec2 flexibleSize{-1};
    bool ignoreLayout = false;  ///< The group above neither places the object nor leaves room for it.
};

/// Sizes its own rectangle to what the object's group or graphic prefers.
class SizeFitter : public LayoutComponent {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    bool Fits(Axis axis) const { return axis == Horizontal ? fitWidth : fitHeight; }
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static Padding All(float inset) { return {inset, inset, inset, inset}; }
    static Padding Sides(float x, float y) { return {x, x, y, y}; }

    /// At the left or the top, where layouts begin.
    float Leading(Axis axis) const { return axis == Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }
};

/// Points of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
}  // namespace anchor

/// Places its active children, from the top left on.
class LayoutGroup : public LayoutComponent, public IMeasurable {
public:
    Padding padding;
    Vec2 childAlignment = anchor::TOP_LEFT;  ///< Where children gather that do not fill the room.

    virtual void Arrange(Axis axis) = 0;

protected:
    std::vector<RectTransform*> Members() const;
    /// The room within the padding.
    float InnerLength(Axis axis) const;
    /// How far from the left or top edge a content of that length begins.
    float StartOf(float contentLength, Axis axis) const;
    float Alignment(Axis axis) const { return axis == Horizontal ? childAlignment.x : 1 - childAlignment.y; }
    static void PlaceMember(RectTransform& member, Axis axis, float start, float length);

private:
    void OnChildrenChanged() override { MarkLayoutDirty(Object()); }
};

/// Children one after the other. They keep their own sizes, except along the axes that the group controls.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool expandChildWidth = false;  ///< Every child counts as flexible.
    bool expandChildHeight = false;

    SizeHint Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    bool Controls(Axis axis) const { return axis == Horizontal ? controlChildWidth : controlChildHeight; }
    SizeHint MeasureMember(const RectTransform& member, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    void PlaceInCell(RectTransform& member, Axis axis, float start, float cellLength, SizeHint hint) const;

    Axis direction;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Horizontal) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Vertical) {}
};

/// Children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 for as many as fit.

    SizeHint Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int ColumnCount() const;
    float ContentLength(int memberCount, Axis axis) const;
};

}  // namespace engine
