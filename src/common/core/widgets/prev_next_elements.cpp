/*
 * Shared stepping logic for a looping list and a bounded number. Button clicks reach the
 * subclass's Step, which shows the constrained value and then reports it; Show alone never calls
 * back. Initialize has to run before the buttons work.
 */
#include "common/core/widgets/prev_next_elements.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace game {

void PrevNextSelector::SetValue(int value) {
    // Set ahead of Report, which passes on currentValue.
    currentValue = Constrain(value);
    Report();
    Show(currentValue);
}

void PrevNextSelector::Bind(int start, Callback callback) {
    onValueChanged = std::move(callback);
    Show(start);
    for (const auto& [button, direction] : {std::pair(leftButton, -1), std::pair(rightButton, 1)}) {
        // Binding again would otherwise make one click step twice.
        button->OnClick.Unsubscribe(this);
        button->OnClick.Subscribe(this, [this, by = direction] { Step(by); });
    }
}

void PrevNextSelector::Show(int value) {
    currentValue = Constrain(value);
    valueText->SetText(Caption(currentValue));
}

void PrevNextSelector::Report() const {
    if (eventsEnabled && onValueChanged) onValueChanged(currentValue);
}

void CustomPrevNextElement::Initialize(std::vector<std::string> values, Callback callback) {
    // Stored before Bind, which already reads the caption of entry 0.
    entries = std::move(values);
    Bind(0, std::move(callback));
}

void CustomPrevNextElement::Load(int value) {
    Show(value);
    EnableEvents();
}

void CustomPrevNextElement::UpdateLocalizedUI(std::string text) {
    valueText->SetText(std::move(text));
}

void CustomPrevNextElement::Step(int direction) {
    // Show wraps the index: with three entries, -1 becomes 2 and 3 becomes 0.
    Show(CurrentValue() + direction);
    Report();
}

void CustomPrevNextElementWithStart::Initialize(int start, Callback callback, int min, int max) {
    // Bounds come first, because Bind clamps the start to them.
    minValue = min;
    maxValue = max;
    Bind(start, std::move(callback));
}

void CustomPrevNextElementWithStart::Step(int direction) {
    // At a bound nothing is reported, and the sum below cannot overflow at the largest int.
    if (CurrentValue() == (direction < 0 ? minValue : maxValue)) return;
    Show(CurrentValue() + direction);
    Report();
}

}  // namespace game
