/*
 * Runs the slot picker from opening to a confirmed choice. Open sets the mode and refreshes the
 * slots; a click then comes back through OnSlotClicked, which either raises OnSlotConfirmed at
 * once or parks the slot in pendingOverwriteSlot and shows the confirmation. Yes raises the event
 * for the parked slot, while No drops it. The mode set by Open governs both which slots can be
 * pressed and what a click means.
 */
#include "restaurant/persistence/save_slots_panel.h"

#include "common/core/extensions/string_extensions.h"
#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/persistence/save_slot_button.h"

namespace game {
namespace {

bool HoldsGame(const SaveSlotButton& slot) {
    return !slot.IsEmpty() && !slot.IsDamaged();
}

/// For the keys and the pad.
void MoveSelectionTo(Button* button) {
    if (button && button->CanInteract()) button->Select();
}

}  // namespace

void SaveSlotsPanel::OnCreate() {
    if (backButton) backButton->OnClick.Subscribe(this, &SaveSlotsPanel::Close);
    if (confirmYesButton) confirmYesButton->OnClick.Subscribe(this, &SaveSlotsPanel::OnConfirmYes);
    if (confirmNoButton) confirmNoButton->OnClick.Subscribe(this, &SaveSlotsPanel::OnConfirmNo);
}

void SaveSlotsPanel::Open(SlotPanelMode mode) {
    currentMode = mode;
    // Close leaves a parked slot as it is, so it is dropped here, before a later Yes could act on
    // it.
    pendingOverwriteSlot = nullptr;
    Object().SetActive(true);
    ShowConfirmation(false);
    // Lettered as the other boards' signs are, whichever case the text comes in.
    SetDynamicText(headerText, ToTitleCase(mode == SlotPanelMode::Continue ? T("CONTINUE") : T("New Game")));
    Log::Info("[SaveSlotsPanel] Open — Mode: {0}, slotButtons.Length: {1}", mode, slotButtons.size());
    Log::Info("[SaveSlotsPanel] confirmPanel null? {0}", !confirmPanel);
    Log::Info("[SaveSlotsPanel] confirmYesButton null? {0}", !confirmYesButton);
    Log::Info("[SaveSlotsPanel] confirmNoButton null? {0}", !confirmNoButton);
    RefreshSlots();
    MoveSelectionTo(backButton);
}

void SaveSlotsPanel::RefreshSlots() {
    for (int index = 0; index < Count(slotButtons); ++index) {
        SaveSlotButton* slot = slotButtons[index];
        if (!slot) continue;
        slot->Initialize(index, *this);
        // Comes after Initialize, which reads the slot and sets the flags HoldsGame looks at. For
        // a new game even a damaged slot can be pressed; for Continue an empty or damaged one
        // cannot.
        slot->SetInteractable(currentMode == SlotPanelMode::NewGame || HoldsGame(*slot));
        Log::Info("[SaveSlotsPanel] Slot {0} — IsEmpty: {1}", index, slot->IsEmpty());
    }
}

void SaveSlotsPanel::Close() {
    Object().SetActive(false);
    ShowConfirmation(false);
    if (auto* menu = Menu::Instance()) menu->OpenPanel(Menu::MAIN);
}

void SaveSlotsPanel::OnSlotClicked(SaveSlotButton& slotButton) {
    const int slot = slotButton.SlotIndex();
    Log::Info("[SaveSlotsPanel] OnSlotClicked — Slot: {0}, IsEmpty: {1}, Mode: {2}", slot, slotButton.IsEmpty(),
              currentMode);
    if (currentMode == SlotPanelMode::Continue) {
        if (!HoldsGame(slotButton)) return;
        Log::Info("[SaveSlotsPanel] Continue — Slot {0} yukleniyor", slot);
        OnSlotConfirmed.Raise(slot, false);
    } else if (slotButton.IsEmpty()) {
        Log::Info("[SaveSlotsPanel] NewGame — Slot {0} bos, direkt yeni oyun", slot);
        OnSlotConfirmed.Raise(slot, true);
    } else {
        // Filled and damaged slots both end up here, as IsEmpty is false for either. No event goes
        // out until Yes is pressed.
        Log::Info("[SaveSlotsPanel] NewGame — Slot {0} dolu, ConfirmPanel aciliyor. confirmPanel null? {1}", slot,
                  !confirmPanel);
        pendingOverwriteSlot = slotButton;
        ShowConfirmation(true);
        // With the selection on No, pressing confirm twice by key or pad cancels instead of
        // replacing the game.
        MoveSelectionTo(confirmNoButton);
    }
}

void SaveSlotsPanel::OnConfirmYes() {
    Log::Info("[SaveSlotsPanel] OnConfirmYes — pendingOverwriteSlot null? {0}", !pendingOverwriteSlot);
    ShowConfirmation(false);
    if (!pendingOverwriteSlot) return;
    // Emptied before the event is raised, so a second Yes finds nothing pending and returns.
    const int slot = std::exchange(pendingOverwriteSlot, nullptr)->SlotIndex();
    Log::Info("[SaveSlotsPanel] Onaylandi — Slot {0} uzerine yeni oyun", slot);
    OnSlotConfirmed.Raise(slot, true);
}

void SaveSlotsPanel::OnConfirmNo() {
    Log::Info("[SaveSlotsPanel] OnConfirmNo — Iptal edildi");
    ShowConfirmation(false);
    // The slots group takes input again by now, so the selection can go back to the slot that was
    // asked about.
    if (pendingOverwriteSlot) MoveSelectionTo(std::exchange(pendingOverwriteSlot, nullptr)->button);
}

void SaveSlotsPanel::ShowConfirmation(bool shown) {
    SetActive(confirmPanel, shown);
    if (slotsGroup) slotsGroup->interactable = !shown;
}

}  // namespace game
