/*
 * Pressing starts a routine that fills the slider over `seconds` and then raises the event;
 * letting go earlier stops it, and the next press starts afresh.
 */
#include "common/core/boot/give_up.h"

#include "engine/ui/slider.h"

namespace game {

void GiveUp::OnUiPointerDown(const PointerEvent&) {
    SetActive(GiveUpSlider, true);
    Time::SetScale(1);
    RestartRoutine(hold, TrackHold());
}

void GiveUp::OnUiPointerUp(const PointerEvent&) {
    SetActive(GiveUpSlider, false);
    Time::SetScale(0);
    hold.Stop();
}

Routine GiveUp::TrackHold() {
    co_await Animate(seconds, Ease::Linear, [this](float t) { GiveUpSlider->SetValue(t); });
    onPressedOverSeconds.Raise();
}

}  // namespace game
