#pragma once

#include "common/core/prelude.h"
#include "vending/ui/following_panel.h"

namespace game::vending {

/// The keypad beside the unit that is being priced. Its field always reads "$" and what was typed.
class NumpadPanel : public FollowingPanel {
public:
    Ref<TextField> priceInput;

    /// The price is selected, so that the first key replaces it.
    void Open(float defaultPrice);
    void Close();

    void OnNumberPressed(const std::string& number);
    void OnDotPressed();
    void OnClearPressed();
    void OnConfirmPressed();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// From a place in the field to an index into `input`.
    int IndexOf(int place) const;
    int SelectionStart() const;
    /// What the next key leaves standing.
    std::string TextAroundSelection() const;
    void Enter(const std::string& key);
    void UpdateDisplay(int selectionStart, int caret);
    void LimitDecimalPlaces();
    void HandlePriceChanged(const std::string& value);

    std::string input;  ///< Without the "$".
};

}  // namespace game::vending
