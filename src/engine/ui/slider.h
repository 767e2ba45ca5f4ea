#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A value picked along a track, from left to right.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;    ///< Stretched over its parent up to the value.
    Ref<RectTransform> handle;  ///< Anchored along its parent, which is the stretch that the pointer picks from.
    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Clamps to the range. Raises nothing when the value stays.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

private:
    void OnStart() override;
    void OnUiPointerDown(const PointerEvent& event) override;
    void OnUiDrag(const PointerEvent& event) override;
    bool OnMove(Vec2 direction) override;

    float value = 0;
};

}  // namespace engine
