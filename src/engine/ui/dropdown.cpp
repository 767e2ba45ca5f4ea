/*
 * Keeps one index into a list of options and builds the popup's entries anew at each opening.
 * Clicking an entry closes the popup and then sets the value, and the selection moves to the
 * chosen entry and back to the control. The index is clamped whenever it or the options change,
 * which Open relies on.
 */
#include "engine/ui/dropdown.h"

#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with 3 options and value 2, asking for 9 stays at 2 and raises
    // nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = std::clamp(index, 0, std::max(Count(options) - 1, 0));
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (caption) caption->SetText(options.empty() ? "" : TextOf(value));
}

void Dropdown::Open() {
    if (IsOpen() || options.empty()) return;
    for (GameObject* entry : list->content->Object().ChildrenSnapshot()) entry->DestroyNow();
    Button* chosen = nullptr;
    for (int index = 0; index < Count(options); ++index) {
        Button& entry = AddEntry(index);
        if (index == value) chosen = &entry;
    }

    popup->SetActive(true);
    HangPanel();
    list->ScrollToTop();
    list->Reveal(RectTransform::Of(*chosen));
    // The value lies within the options, which are not empty here, so an entry was chosen.
    chosen->Select();
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    popup->SetActive(false);
    // Disabling the control also closes the popup, and must not select it.
    if (IsActiveAndEnabled()) Select();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnUpdate() {
    if (IsOpen() && (Input::Pressed(Key::Escape) || !CanInteract())) Close();
}

std::string Dropdown::TextOf(int index) const {
    return present ? present(options[index]) : options[index];
}

Button& Dropdown::AddEntry(int index) {
    Button& entry = makeEntry(list->content->Object(), TextOf(index), index == value);
    entry.OnClick.Subscribe(this, [this, index] {
        // Closes first, so that listeners to the new value find the popup already closed.
        Close();
        SetValue(index);
    });
    return entry;
}

void Dropdown::HangPanel() {
    RebuildLayout(list->content->Object());
    // The rim is what the panel adds around the viewport. With panel 200 and viewport 180 it is
    // 20, so content of 300 gives 320, while 600 is capped at the maximum.
    const float rim = panel->Height() - list->viewport->Height();
    panel->SetHeight(std::min(list->content->Height() + rim, maxPanelHeight));

    const auto hang = [this](float edge) {
        panel->SetAnchors({0, edge}, {1, edge});
        panel->SetPivot({0.5f, 1 - edge});
    };
    hang(0);
    // Hangs below first, and flips above if the panel's final height runs off the bottom of the
    // screen.
    if (panel->ScreenRect().min.y < 0) hang(1);
}

}  // namespace engine
