/*
 * Stores a switch's state and mirrors it on the checkmark, also at the start, where no event is
 * raised.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetOn(bool isOn) {
    if (on == isOn) return;
    SetOnWithoutNotify(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    on = isOn;
    SetActive(checkmark, on);
}

void Toggle::OnStart() {
    Selectable::OnStart();
    SetOnWithoutNotify(on);
}

}  // namespace engine
