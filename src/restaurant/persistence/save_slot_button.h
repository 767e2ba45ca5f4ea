#pragma once

#include "common/core/prelude.h"

namespace game {

class SaveSlotsPanel;

/// One slot of the picker: its name, and the day, money and time of the game saved in it.
class SaveSlotButton : public Component {
public:
    Ref<Text> slotNameText;
    Ref<Button> button;
    Ref<Text> buttonLabel;
    Ref<GameObject> filledMark;  ///< Shown while the slot holds a game.

    int SlotIndex() const { return slotIndex; }
    /// Also true for a slot that cannot be read.
    bool IsEmpty() const { return isEmpty; }

    void Initialize(int index, SaveSlotsPanel& panel);
    void RefreshDisplay();
    void SetInteractable(bool interactable);
    void OnClicked();

private:
    int slotIndex = 0;
    bool isEmpty = true;
    Ref<SaveSlotsPanel> parentPanel;
};

}  // namespace game
