/*
 * Moves a machine between its states and keeps its sprites and slot layout in step. Unlock gives
 * it a make and a setup state; a click on the box starts the wrench game, whose result arrives in
 * OnMinigameCompleted and ends the installation. ForceLock empties the machine and locks it again.
 * These methods set the state first and call UpdateLockVisuals afterwards, because it works from
 * the machine's current state.
 */
#include "vending/machines/ownership/machine_ownership_model.h"

#include "engine/graphics/sprite_renderer.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/earning_controller.h"
#include "vending/core/find_by.h"
#include "vending/machines/conditions/machine_condition_model.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/ownership/rent_controller.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/wrench_tightening_mini_game.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_model.h"

namespace game::vending {
namespace {

constexpr float RETURNED_ITEM_LIFETIME = 0.1f;

}  // namespace

void MachineOwnershipModel::Initialize(MachineBaseModel& owner) {
    machine = owner;
}

bool MachineOwnershipModel::IsUnlocked() const {
    return machine->IsUnlocked();
}

// Asks the rent register, while IsUnlocked reads the machine's own lock state. The two are set in
// separate steps, so they can differ for a moment.
bool MachineOwnershipModel::IsPurchased() const {
    return RentController::Instance()->IsMachinePurchased(*machine);
}

bool MachineOwnershipModel::IsRented() const {
    return RentController::Instance()->IsMachineRentedOnly(*machine);
}

void MachineOwnershipModel::TryUnlock() {
    if (!IsUnlocked()) MachineUnlockController::Instance()->OnOpen(*machine);
}

void MachineOwnershipModel::Unlock(const MachineTypeDataSO& data, MachineSetupState restoredSetupState) {
    // The make comes first: UpdateLockVisuals below picks the sprites and the slot layout by it.
    machine->SetData(data);
    machine->UpgradeModel().SetData(data);
    machine->SetLockState(MachineLockState::Unlocked);
    machine->SetSetupState(restoredSetupState);
    // Another kind of machine is unlocked too, but is not reported to the areas here.
    if (auto* vendingMachine = dynamic_cast<VendingMachineModel*>(machine.Get())) {
        AreaController& areas = *AreaController::Instance();
        areas.UnlockMachine(*vendingMachine, areas.CurrentArea());
    }
    UpdateLockVisuals();
    machine->ConditionModel().OnMachineUnlocked(*machine);
}

void MachineOwnershipModel::ForceLock() {
    ReturnGoods();
    machine->SetLockState(MachineLockState::Locked);
    machine->SetSetupState(MachineSetupState::None);
    // Paid out before the box is cleared, or the player would get 0.
    EarningController::Instance()->IncreaseMoney(machine->StorageModel().StoredMoney());
    machine->StorageModel().ClearStoredMoney();
    UpdateLockVisuals();
    Log::Info("Machine has been forcibly locked due to expired rental. Items moved to inventory.");
}

void MachineOwnershipModel::OnBoxClicked() {
    // NeedsInstallation also holds in InSetup, so a click can restart an installation that was
    // begun but not completed.
    if (IsUnlocked() && machine->NeedsInstallation()) StartSetupMiniGame();
}

void MachineOwnershipModel::OnMinigameCompleted(const MiniGameResultContext& /*context*/) {
    machine->SetSetupState(MachineSetupState::SetupCompleted);
    UpdateLockVisuals();
    // The saved record must change too, or a reload would bring back the earlier setup state.
    MachineUnlockSaveController::Instance()->UpdateMachineSetupState(*machine, MachineSetupState::SetupCompleted);
}

void MachineOwnershipModel::UpdateLockVisuals() {
    const bool isInstalled = machine->SetupState() == MachineSetupState::SetupCompleted;
    SetActive(lockedVisual, !IsUnlocked());
    SetActive(boxSpriteRenderer, machine->SetupState() == MachineSetupState::Boxed);
    SetActive(spriteRenderer, isInstalled);
    // Without a make there is nothing to choose by, so the sprites already set stay.
    if (const MachineTypeDataSO* data = machine->Data()) {
        spriteRenderer->sprite = data->previewSprite;
        lockedVisual->sprite = data->lockedSprite;
        ApplySlotLayout();
    }
}

void MachineOwnershipModel::StartSetupMiniGame() {
    // This step is not written to the save record. If the record says Boxed and the player leaves
    // halfway, the machine loads as Boxed.
    machine->SetSetupState(MachineSetupState::InSetup);
    MiniGameController& games = *MiniGameController::Instance();
    if (auto* wrench = dynamic_cast<WrenchTighteningMiniGame*>(games.GetMiniGame(MiniGameType::WrenchTightening))) {
        wrench->Setup();
    }
    games.StartMiniGame(MiniGameType::WrenchTightening, MiniGameResultContext{machine, MiniGameType::WrenchTightening});
}

void MachineOwnershipModel::ApplySlotLayout() {
    const MachineType type = machine->GetMachineType();
    const MachineSlotContainerData* layout = FindBy(slotContainerData, &MachineSlotContainerData::machineType, type);
    // When no layout fits the make, the one in use so far is kept.
    if (!layout || !layout->slotContainer) {
        Log::Warning("No slot layout found for {0}", type);
        return;
    }
    // After a change of make the old layout must be hidden, or both would show. With the same make
    // it simply stays on.
    if (slotContainer != layout->slotContainer) SetActive(slotContainer, false);
    slotContainer = layout->slotContainer;
    SetActive(slotContainer, true);
    InitializeSlots();
}

void MachineOwnershipModel::InitializeSlots() {
    for (SlotModel* slot : slotContainer->slots) slot->SetOwnerMachine(*machine);
}

void MachineOwnershipModel::ReturnGoods() {
    for (SlotModel* slot : machine->Slots()) {
        ItemModel* item = slot->GetCurrentItem();
        if (!item) continue;
        // One call for each item lets it keep its own cost: items bought at 1.2 and 1.5 are added
        // separately. The selling price is not passed on.
        InventoryController::Instance()->AddItem(item->ItemData().id, 1, item->GetBuyPrice());
        slot->RemoveItem();
        // The slot has let go of the item above; this cuts the link from the other side before the
        // item is retired.
        item->SetCurrentSlot(nullptr);
        item->Retire(RETURNED_ITEM_LIFETIME);
    }
}

}  // namespace game::vending
