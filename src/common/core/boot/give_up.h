#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// A control that must be held down to act. Game time runs while it is held and stops on release, so it belongs on a
/// screen that shows during a pause.
class GiveUp : public Component, public IHoverHandler, public IPressHandler {
public:
    float seconds = 1;
    Ref<Slider> GiveUpSlider;
    Ref<GameObject> HoldIndicator;  ///< Shown while the pointer is on the control.
    Event<> onPressedOverSeconds;

private:
    void OnUiPointerEnter(const PointerEvent&) override { SetActive(HoldIndicator, true); }
    void OnUiPointerExit(const PointerEvent&) override { SetActive(HoldIndicator, false); }
    void OnUiPointerDown(const PointerEvent&) override;
    void OnUiPointerUp(const PointerEvent&) override;
    Routine TrackHold();

    RoutineHandle hold;
};

}  // namespace game
