#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

class HoverPopup;

/// The time left in the working day, spelt out in a tooltip while the pointer rests on this object.
class TimerDisplay : public Component, public IHoverHandler {
public:
    Ref<Text> dayTimerTextMesh;
    Ref<HoverPopup> timerTooltipPanel;  ///< A plain one is built below the timer when this is not set.
    Ref<Text> timerTooltipText;

    static bool IsDayTimerEnded();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { CloseTooltip(); }
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent& /*event*/) override { CloseTooltip(); }

    void BuildTooltip();
    void CloseTooltip();

    bool isTimerHovered = false;
};

}  // namespace game
