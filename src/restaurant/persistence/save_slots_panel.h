#pragma once

#include "common/core/prelude.h"

namespace game {

class SaveSlotButton;

enum class SlotPanelMode { NewGame, Continue };

/// The main menu's slot picker. It only reports the choice, asking first before a new game replaces a saved one;
/// loading and deleting are the menu's business.
class SaveSlotsPanel : public Component {
public:
    std::vector<Ref<SaveSlotButton>> slotButtons;  ///< In slot order.
    Ref<Text> headerText;
    Ref<Button> backButton;
    Ref<CanvasGroup> slotsGroup;  ///< What the keys and the pad must not reach while the confirmation shows.
    Ref<GameObject> confirmPanel;
    Ref<Button> confirmYesButton;
    Ref<Button> confirmNoButton;

    Event<int, bool> OnSlotConfirmed;  ///< The slot, and whether it is for a new game.

    /// Reads all the slots afresh.
    void Open(SlotPanelMode mode);
    /// Back to the menu's main panel.
    void Close();
    void OnSlotClicked(SaveSlotButton& slotButton);
    void OnConfirmYes();
    void OnConfirmNo();

private:
    void OnCreate() override;
    void RefreshSlots();
    void ShowConfirmation(bool shown);

    SlotPanelMode currentMode = SlotPanelMode::NewGame;
    Ref<SaveSlotButton> pendingOverwriteSlot;
};

}  // namespace game
