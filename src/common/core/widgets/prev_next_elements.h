#pragma once

#include <limits>

#include "common/core/prelude.h"

namespace game {

/// A value between a "previous" and a "next" button.
class PrevNextSelector : public Component {
public:
    using Callback = std::function<void(int)>;

    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Text> valueText;

    int CurrentValue() const { return currentValue; }
    /// Reports the value, changed or not, before the label shows it.
    void SetValue(int value);
    void DisableEvents() { eventsEnabled = false; }
    void EnableEvents() { eventsEnabled = true; }

protected:
    /// Takes over the buttons and shows the first value, without reporting it.
    void Bind(int start, Callback callback);
    void Show(int value);
    void Report() const;

private:
    virtual int Constrain(int value) const = 0;
    virtual std::string Caption(int value) const = 0;
    virtual void Step(int direction) = 0;

    int currentValue = 0;
    Callback onValueChanged;
    bool eventsEnabled = true;
};

/// Cycles through a list of texts, round and round in both directions. The value is the index.
class CustomPrevNextElement : public PrevNextSelector {
public:
    /// `values` must not be empty.
    void Initialize(std::vector<std::string> values, Callback callback);
    /// Sets the value without reporting it, and leaves reporting on.
    void Load(int value);
    /// Shows a text in place of the current entry.
    void UpdateLocalizedUI(std::string text);

private:
    int Constrain(int value) const override { return (value % Count(entries) + Count(entries)) % Count(entries); }
    std::string Caption(int value) const override { return entries[value]; }
    void Step(int direction) override;

    std::vector<std::string> entries{""};
};

/// Steps a number between two bounds.
class CustomPrevNextElementWithStart : public PrevNextSelector {
public:
    void Initialize(int start, Callback callback, int min = 0, int max = std::numeric_limits<int>::max());

private:
    int Constrain(int value) const override { return Clamp(value, minValue, maxValue); }
    std::string Caption(int value) const override { return std::to_string(value); }
    void Step(int direction) override;

    int minValue = 0;
    int maxValue = std::numeric_limits<int>::max();
};

}  // namespace game
