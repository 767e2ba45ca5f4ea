/*
 * Sizes and places rectangles below layout groups and size fitters. MarkLayoutDirty climbs to the
 * outermost group concerned and queues it; RebuildLayout then walks down the tree once for each
 * axis. On the way a fitter sizes its own object, and a group measures its members through
 * MeasureObject, which may descend into nested groups, and sets them with PlaceMember. Heights may
 * depend on widths, so the horizontal walk has to be finished before the vertical one begins.
 */
#include "engine/ui/layout.h"

#include "engine/base/lists.h"
#include "engine/ui/layout_queue.h"

namespace engine {
namespace {

template <class T>
T* GetEnabled(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsMember(const GameObject& child) {
    const auto* element = GetEnabled<LayoutElement>(child);
    return !element || !element->ignoreLayout;
}

void LayOutTree(GameObject& object, Axis axis) {
    // The object's own size comes first, since its group divides that size among the children,
    // whose groups in turn need theirs.
    const auto* fitter = GetEnabled<SizeFitter>(object);
    if (fitter && fitter->Fits(axis)) {
        RectTransform::Of(object).SetSizeAlong(axis, MeasureObject(object, axis).preferred);
    }
    if (auto* group = GetEnabled<LayoutGroup>(object)) group->Arrange(axis);
    for (GameObject* child : object.Children()) {
        if (child->IsActiveSelf()) LayOutTree(*child, axis);
    }
    auto* rect = object.GetComponent<RectTransform>();
    // Both axes are done only after the vertical walk. Withdrawing every rectangle met on the way
    // spares nested roots in the queue a second layout.
    if (rect && axis == Vertical) LayoutQueue::Withdraw(*rect);
}

}  // namespace

SizeHint MeasureObject(const GameObject& object, Axis axis) {
    const IMeasurable* content = GetEnabled<LayoutGroup>(object);
    // An object whose group is disabled asks for nothing of its own. Without the second test the
    // search could find that same group, which is measurable too.
    if (!content && !object.GetComponent<LayoutGroup>()) content = object.GetComponent<IMeasurable>();
    SizeHint hint = content ? content->Measure(axis) : SizeHint();

    if (const auto* element = GetEnabled<LayoutElement>(object)) {
        if (element->minSize[axis] >= 0) hint.min = element->minSize[axis];
        if (element->preferredSize[axis] >= 0) hint.preferred = element->preferredSize[axis];
        if (element->flexibleSize[axis] >= 0) hint.flexible = element->flexibleSize[axis];
    }
    // A minimum set alone also lifts the preferred size: 50 on an object without content gives a
    // preferred 50.
    hint.preferred = std::max(hint.preferred, hint.min);
    return hint;
}

void RebuildLayout(GameObject& object) {
    LayOutTree(object, Horizontal);
    LayOutTree(object, Vertical);
}

void MarkLayoutDirty(GameObject& object) {
    // A group's size may depend on its members, so a change can matter all the way up. The climb
    // ends at a parent without an enabled group or at an object that ignores layout.
    GameObject* root = &object;
    while (root->Parent() && GetEnabled<LayoutGroup>(*root->Parent()) && IsMember(*root)) root = root->Parent();
    if (!root->IsActive() || !(GetEnabled<LayoutGroup>(*root) || GetEnabled<SizeFitter>(*root))) return;
    if (auto* rect = root->GetComponent<RectTransform>()) LayoutQueue::Get().Add(*rect);
}

void LayoutComponent::OnEnable() {
    MarkLayoutDirty(RectTransform::Of(*this).Object());
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const GameObject* child : Object().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->IsActiveSelf() && !child->IsBeingDestroyed() && IsMember(*child)) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::InnerLength(Axis axis) const {
    return RectTransform::Of(*this).Size()[axis] - padding.Total(axis);
}

float LayoutGroup::StartOf(float contentLength, Axis axis) const {
    // With 200 of room, a content of 120 and an alignment of 0.5 it begins 40 past the padding.
    // Content that is too long gives a negative share and sticks out at both ends when centred.
    return padding.Leading(axis) + (InnerLength(axis) - contentLength) * Alignment(axis);
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float length) {
    if (member.AnchorMin() != anchor::TOP_LEFT || member.AnchorMax() != anchor::TOP_LEFT) {
        // Taken before the anchors change and put back after, so that the axis not being laid out
        // in this walk keeps its length.
        const Vec2 size = member.Size();
        member.SetAnchor(anchor::TOP_LEFT);
        member.SetSize(size);
    }
    member.SetSizeAlong(axis, length);

    Vec2 position = member.AnchoredPosition();
    const Vec2 pivot = member.Pivot();
    // Positions run upwards while layouts run down, hence the minus signs. A start of 10 and a
    // length of 40 with a central pivot give x = 30 but y = -30.
    position[axis] = axis == Horizontal ? start + length * pivot.x : -start - length * (1 - pivot.y);
    member.SetAnchoredPosition(position);
}

SizeHint LineLayout::Measure(Axis axis) const {
    const std::vector<RectTransform*> members = Members();
    // Lengths add up along the line; across it the largest member decides.
    const auto combine = [&](float a, float b) { return axis == direction ? a + b : std::max(a, b); };
    SizeHint total;
    for (const RectTransform* member : members) {
        const SizeHint hint = MeasureMember(*member, axis);
        total = {combine(total.min, hint.min), combine(total.preferred, hint.preferred),
                 combine(total.flexible, hint.flexible)};
    }
    // Three members have two gaps; an empty line has none rather than -1.
    const int gaps = axis == direction ? std::max(Count(members) - 1, 0) : 0;
    const float frame = padding.Total(axis) + spacing * static_cast<float>(gaps);
    return {total.min + frame, total.preferred + frame, total.flexible};
}

void LineLayout::Arrange(Axis axis) {
    axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

SizeHint LineLayout::MeasureMember(const RectTransform& member, Axis axis) const {
    SizeHint hint;
    const auto* fitter = GetEnabled<SizeFitter>(member.Object());
    if (Controls(axis)) {
        hint = MeasureObject(member.Object(), axis);
    } else {
        // A member that fits itself has yet to do so: parents are laid out first.
        const bool fitsItself = fitter && fitter->Fits(axis);
        // Minimum and preferred are equal, so a member whose size the group does not control is
        // not squeezed when room is short.
        hint.min = hint.preferred = fitsItself ? MeasureObject(member.Object(), axis).preferred : member.Size()[axis];
    }
    if (axis == Horizontal ? expandChildWidth : expandChildHeight) hint.flexible = std::max(hint.flexible, 1.f);
    return hint;
}

void LineLayout::ArrangeAlong() {
    const SizeHint total = Measure(direction);
    const float length = RectTransform::Of(*this).Size()[direction];
    // A length of 300 against a preferred 200 leaves 100 to spare; members with weights 1 and 3
    // get 25 and 75 of it.
    const float spare = std::max(length - total.preferred, 0.f);
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
    // When room is short, all members give way in proportion: with a total minimum of 100, a
    // preferred 300 and a length of 200, each gets the size halfway between its own two.
    const float generosity = InverseLerp(total.min, total.preferred, length);

    // Flexible members use up the spare room themselves, so alignment has a say only without them.
    float start = padding.Leading(direction) + (total.flexible > 0 ? 0 : spare * Alignment(direction));
    for (RectTransform* member : Members()) {
        const SizeHint hint = MeasureMember(*member, direction);
        const float cell = Lerp(hint.min, hint.preferred, generosity) + hint.flexible * sparePerWeight;
        PlaceInCell(*member, direction, start, cell, hint);
        start += cell + spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    const float room = InnerLength(axis);
    for (RectTransform* member : Members()) {
        const SizeHint hint = MeasureMember(*member, axis);
        // In a room of 200, a member with a minimum of 50 and a preferred 120 gets a cell of 120,
        // or all 200 if it is flexible. In a room of 30 the first still gets its 50.
        const float cell = Clamp(room, hint.min, hint.flexible > 0 ? room : hint.preferred);
        PlaceInCell(*member, axis, StartOf(cell, axis), cell, hint);
    }
}

void LineLayout::PlaceInCell(RectTransform& member, Axis axis, float start, float cellLength, SizeHint hint) const {
    const float length = Controls(axis) ? cellLength : hint.preferred;
    // A member that keeps its own 60 in a cell of 100 is moved in by 20 when centred.
    PlaceMember(member, axis, start + (cellLength - length) * Alignment(axis), length);
}

SizeHint GridLayout::Measure(Axis axis) const {
    const float length = ContentLength(Count(Members()), axis) + padding.Total(axis);
    return {length, length};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int columnCount = ColumnCount();
    const float start = StartOf(ContentLength(Count(members), axis), axis);
    for (int i = 0; i < Count(members); ++i) {
        // With three columns, member 5 falls in column 2 of row 1, both counted from 0.
        const auto step = static_cast<float>(axis == Horizontal ? i % columnCount : i / columnCount);
        PlaceMember(*members[i], axis, start + step * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const {
    constexpr float ROUNDING_SLACK = 0.001f;
    if (columns > 0) return columns;
    // One spacing is added because n cells have n - 1 gaps: 320 of room for cells of 100 spaced by
    // 10 gives 330 / 110 = 3 columns. The slack keeps a rounding error from losing the last one.
    return std::max(FloorToInt((InnerLength(Horizontal) + spacing.x + ROUNDING_SLACK) / (cellSize + spacing).x), 1);
}

float GridLayout::ContentLength(int memberCount, Axis axis) const {
    const int columnCount = ColumnCount();
    // Seven members in three columns make (7 - 1) / 3 + 1 = 3 rows.
    const int cells = axis == Horizontal ? std::min(memberCount, columnCount) : (memberCount - 1) / columnCount + 1;
    return memberCount == 0 ? 0 : static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

}  // namespace engine
