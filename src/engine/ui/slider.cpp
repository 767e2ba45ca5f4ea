/*
 * Turns drags and arrow presses into a value within a range, and shows it by moving the anchors of
 * the fill and the handle.
 */
#include "engine/ui/slider.h"

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// The share of the range that one arrow press moves.
constexpr float KEY_STEP = 0.1f;

}  // namespace

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so pushing past the end of the range raises nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::OnStart() {
    Selectable::OnStart();
    // Brings the starting value into range and places the fill and handle, without raising the
    // event.
    SetValueWithoutNotify(value);
}

void Slider::OnUiPointerDown(const PointerEvent& event) {
    Selectable::OnUiPointerDown(event);
    OnUiDrag(event);
}

void Slider::OnUiDrag(const PointerEvent& event) {
    if (!event.IsPrimary() || !CanInteract()) return;
    // The handle's anchors are shares of its parent, so the pointer is measured there too. On a
    // track from -100 to 100, a pointer at 50 is 0.75 along, which is 7.5 in a range of 0 to 10.
    const RectTransform& track = RectTransform::Of(handle ? *handle->Object().Parent() : Object());
    const Rect span = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(event.position).x)));
}

bool Slider::OnMove(Vec2 direction) {
    // An upright arrow is left unused, so it can move the selection on.
    if (direction.x == 0) return false;
    SetValue(value + direction.x * (wholeNumbers ? 1 : (maxValue - minValue) * KEY_STEP));
    return true;
}

}  // namespace engine
