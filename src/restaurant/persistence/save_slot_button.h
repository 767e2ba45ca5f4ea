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
    Ref<GameObject> filledMark;   ///< Shown while the slot holds a game.
    Ref<GameObject> damagedMark;  ///< Shown while its file cannot be read.

    int SlotIndex() const { return slotIndex; }
    /// No file: nothing to lose.
    bool IsEmpty() const { return isEmpty; }
    /// A file that holds no game that can be read. It cannot be continued, and a new game asks before it is replaced.
    bool IsDamaged() const { return isDamaged; }

    void Initialize(int index, SaveSlotsPanel& panel);
    void RefreshDisplay();
    void SetInteractable(bool interactable);
    void OnClicked();

private:
    int slotIndex = 0;
    bool isEmpty = true;
    bool isDamaged = false;
    Ref<SaveSlotsPanel> parentPanel;
};

}  // namespace game
