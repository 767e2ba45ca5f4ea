#pragma once

#include "common/core/prelude.h"
#include "engine/input/keys.h"
#include "engine/ui/pointer_handlers.h"
#include "restaurant/areas/sushi_area_type.h"

namespace engine {
class ReadAhead;
}

namespace game {

/// The arrow at the edge of one area that leads to the next, which is read ahead while the arrow shows. The tutorial
/// can make it pulse to show the way.
class AreaNavigationButtonUI : public Component, public IHoverHandler, public IClickHandler {
public:
    SushiAreaType visibleInArea = SushiAreaType::Kitchen;
    SushiAreaType targetArea = SushiAreaType::Order;
    std::string buttonLabel = "Sushi Bar";  ///< Shown as written.
    Key keyboardShortcut = Key::None;
    Ref<Image> buttonImage;  ///< The image on the same object unless set.
    Ref<Image> iconImage;    ///< With an icon, the label shows only under the pointer.
    Ref<GameObject> labelObject;
    Color normalColor;
    Color hoverColor{1, 1, 0.8f, 1};
    float normalScale = 1;
    float hoverScale = 1.15f;
    float scaleSpeed = 10;  ///< Rate of approach, per second.
    Clip navigateSound = nullptr;
    float pulseScale = 1.3f;
    float pulseDuration = 0.4f;   ///< Up and down.
    int pulseCount = 3;           ///< Pulses in a group.
    float pulseInterval = 0.15f;  ///< Between the pulses of a group.
    float pulseRepeat = 2;        ///< Between groups.

    /// Stops every other pulse. Only the first visible button that leads there pulses.
    static void PulseButtonForArea(SushiAreaType area);
    static void StopAllPulses();

    bool IsVisible() const;
    bool IsPulsing() const { return isPulsing; }
    void Navigate();
    void StartPulse();
    void StopPulse();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent& event) override;
    void OnUiClick(const PointerEvent& event) override;

    void SetupIcon();
    void UpdateVisibility();
    void ShowHover(bool isHovered);
    void ApplyScale(float factor) { Object().SetLocalScale(baseScale * factor); }
    Routine Pulse();

    std::vector<Ref<GameObject>> managedChildren;
    Vec3 baseScale{1};
    float targetScaleValue = 1;
    bool wasMapOpen = false;
    bool hasIcon = false;
    bool isPulsing = false;
    RoutineHandle pulseRoutine;
    Ref<ReadAhead> wayAhead;  ///< Names what the camera shows of the area it leads to.
};

}  // namespace game
