#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

/// One choice out of a list that unfolds on a click.
class Dropdown : public Clickable {
public:
    Ref<Label> caption;
    Ref<GameObject> popup;     ///< Active while open. Holds the list and whatever shields the rest of the screen.
    Ref<RectTransform> panel;  ///< Within the popup: sized to the entries, and hung below or above the control.
    Ref<ScrollView> list;
    float maxPanelHeight = 480;
    /// Builds one entry under the list's content.
    std::function<Button&(GameObject& parent, const std::string& text, bool isChosen)> makeEntry;
    /// Turns an option into the text shown, such as its translation. Optional.
    std::function<std::string(const std::string&)> present;
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the value as far as the new list reaches, and raises nothing.
    void SetOptions(std::vector<std::string> newOptions);

    int Value() const { return value; }
    /// Clamps to the options. Raises nothing when the value stays.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();

    bool IsOpen() const { return popup && popup->IsActiveSelf(); }
    void Open();
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Activate() override { IsOpen() ? Close() : Open(); }

    std::string TextOf(int index) const;
    Button& AddEntry(int index);
    void HangPanel();

    std::vector<std::string> options;
    int value = 0;
};

}  // namespace engine
