#pragma once

#include "vending/machines/slot_model.h"
#include "vending/minigames/mini_game_result.h"

namespace game::vending {

struct MachineTypeDataSO;

/// Takes a machine from for sale, through its crate, to installed, and back when a rental ends. It sits on the
/// machine's own object, where the result of the installation is delivered.
class MachineOwnershipModel : public Component, public IMinigameResultReceiver {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> lockedVisual;
    Ref<SpriteRenderer> boxSpriteRenderer;
    std::vector<MachineSlotContainerData> slotContainerData;

    void Initialize(MachineBaseModel& owner);

    MachineSlotContainer* Slots() const { return slotContainer; }
    bool IsUnlocked() const;
    bool IsPurchased() const;
    bool IsRented() const;

    /// Opens the purchase screen for a locked machine.
    void TryUnlock();
    void Unlock(const MachineTypeDataSO& data, MachineSetupState restoredSetupState);
    /// Hands back the goods and the money in it.
    void ForceLock();

    void OnBoxClicked();
    void OnMinigameCompleted(const MiniGameResultContext& context) override;
    void UpdateLockVisuals();

private:
    void StartSetupMiniGame();
    void ApplySlotLayout();
    void InitializeSlots();
    void ReturnGoods();

    Ref<MachineBaseModel> machine;
    Ref<MachineSlotContainer> slotContainer;
};

}  // namespace game::vending
