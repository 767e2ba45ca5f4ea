/*
 * Steers the selection among controls from the keys or the pad and submits the selected one.
 * HandleInput gets a step from ReadStep and offers it to the control's OnMove; if that returns
 * false, Move rates the other navigable controls and passes the cheapest reachable one to Select.
 * FollowPress feeds presses into the same selection and marks it as made by the pointer, which
 * holds back submitting until a step or another Select clears the mark.
 */
#include "engine/ui/focus.h"

#include "engine/input/input.h"
#include "engine/scene/search.h"
#include "engine/time/time.h"
#include "engine/ui/raycasters.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

constexpr float FIRST_REPEAT_DELAY = 0.45f;
constexpr float REPEAT_INTERVAL = 0.1f;
/// How much more a step aside counts than a step ahead in finding the nearest control.
constexpr float SIDEWAYS_COST = 3;

struct Arrow {
    Key key;
    PadButton button;
    Vec2 direction;
};

constexpr Arrow ARROWS[] = {{Key::LeftArrow, PadButton::DpadLeft, {-1, 0}},
                            {Key::RightArrow, PadButton::DpadRight, {1, 0}},
                            {Key::UpArrow, PadButton::DpadUp, {0, 1}},
                            {Key::DownArrow, PadButton::DpadDown, {0, -1}}};

Rect ScreenRectOf(const Component& component) {
    return RectTransform::Of(component).ScreenRect();
}

/// Whether the pointer could get at the control, after scrolling if need be. What lies under a dialogue is out of
/// reach.
bool IsReachable(const Selectable& control) {
    if (!control.CanInteract()) return false;
    const auto* list = control.Object().GetComponentInParent<ScrollView>();
    // A control in a list may be scrolled out of view, so the list stands in for it and is tested
    // at its own centre.
    const Component& exposed = list ? *list : static_cast<const Component&>(control);
    const std::vector<PointerHit> hits = GraphicRaycaster::RaycastAll(ScreenRectOf(exposed).Center());
    return !hits.empty() && hits.front().object->IsWithin(exposed.Object());
}

/// None for a rectangle that does not lie that way.
std::optional<float> CostOfStep(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 offset = to.Center() - from.Center();
    // Negative along an axis on which the two rectangles overlap, which is why the sideways part
    // is cut off at zero below.
    const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.f;
    const Axis along = direction.x != 0 ? Horizontal : Vertical;
    const Axis across = along == Horizontal ? Vertical : Horizontal;
    // The target's centre has to lie at least as far ahead as the edge of the starting rectangle.
    if (glm::dot(offset, direction) < from.Size()[along] / 2) return {};
    // Two controls of 100 by 40 whose centres are 80 across and 60 up apart have a sideways gap of
    // 60 - 40 = 20, so a step to the right costs 100 + 3 * 20 = 160.
    return Length(offset) + SIDEWAYS_COST * std::max(gap[across], 0.f);
}

void ScrollIntoView(const Selectable& control) {
    if (auto* list = control.Object().GetComponentInParent<ScrollView>()) list->Reveal(RectTransform::Of(control));
}

}  // namespace

void Focus::Select(GameObject* object) {
    // Cleared even if the object is already selected. FollowPress therefore sets the flag after
    // its call to Select.
    cameByPointer = false;
    if (selected == object) return;
    Selectable* previous = SelectedControl();
    // Changed before either control is told, so that Selected() already gives the new object
    // during OnDeselect and RefreshLook.
    selected = object;
    if (previous) {
        previous->OnDeselect();
        previous->RefreshLook();
    }
    if (Selectable* control = SelectedControl()) control->RefreshLook();
}

void Focus::FollowPress(Selectable& control) {
    if (!selected || !selected->IsActive() || !control.navigable) return;
    Select(&control.Object());
    cameByPointer = true;
}

void Focus::HandleInput() {
    // Comes before the step is handled, so that an arrow pressed while the pointer moves still
    // leaves the selection shown.
    if (Input::PointerDelta() != Vec2(0) || Input::Pressed()) SetShown(false);
    const Vec2 step = ReadStep();
    Selectable* control = SelectedControl();
    if (!control || !control->IsActiveAndEnabled()) return;

    if (step != Vec2(0)) {
        SetShown(true);
        cameByPointer = false;
        // A covered control is not offered the step; Move then leads out from under whatever
        // covers it.
        if (!IsReachable(*control) || !control->OnMove(step)) Move(*control, step);
    } else if (Input::SubmitPressed() && !cameByPointer && IsReachable(*control)) {
        control->OnSubmit();
    }
}

Selectable* Focus::SelectedControl() const {
    return selected ? selected->GetComponent<Selectable>() : nullptr;
}

void Focus::SetShown(bool isShown) {
    if (std::exchange(shown, isShown) == isShown) return;
    if (Selectable* control = SelectedControl()) control->RefreshLook();
}

Vec2 Focus::ReadStep() {
    for (const Arrow& arrow : ARROWS) {
        const bool isFresh = Input::Pressed(arrow.key) || Input::Pressed(arrow.button);
        const bool isHeld = Input::Held(arrow.key) || Input::Held(arrow.button);
        // One timer serves all four arrows. An arrow pressed at 10 s and held steps again at about
        // 10.45 s, then every 0.1 s or at the first frame after that.
        if (isFresh || (isHeld && Time::RealNow() >= nextRepeat)) {
            nextRepeat = Time::RealNow() + (isFresh ? FIRST_REPEAT_DELAY : REPEAT_INTERVAL);
            return arrow.direction;
        }
    }
    return Vec2(0);
}

void Focus::Move(Selectable& from, Vec2 direction) {
    // From a control that a dialogue has covered, any arrow leads to the nearest control of the dialogue.
    const bool isStranded = !IsReachable(from);
    const Rect origin = ScreenRectOf(from);
    Selectable* nearest = nullptr;
    float lowestCost = 0;
    ForEach<Selectable>([&](Selectable& candidate) {
        if (&candidate == &from || !candidate.navigable) return;
        const Rect target = ScreenRectOf(candidate);
        const std::optional<float> cost =
            isStranded ? Distance(origin.Center(), target.Center()) : CostOfStep(origin, target, direction);
        // The raycast comes last because it is the costliest test, and a candidate that is no
        // cheaper than the best so far is spared it. On a tie the earlier one stays.
        if (!cost || (nearest && *cost >= lowestCost) || !IsReachable(candidate)) return;
        nearest = &candidate;
        lowestCost = *cost;
    });
    if (!nearest) return;
    Select(&nearest->Object());
    ScrollIntoView(*nearest);
}

}  // namespace engine
