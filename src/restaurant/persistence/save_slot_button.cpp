/*
 * Shows what one save slot holds and passes clicks on it to the panel. Initialize binds the slot
 * number and the panel, then RefreshDisplay reads the slot through SushiSaveManager and settles on
 * one of three states: filled, damaged or empty. The panel relies on the two flags that result, so
 * they are only as fresh as the last refresh. OnClicked decides nothing itself and hands the
 * button to the panel.
 */
#include "restaurant/persistence/save_slot_button.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "restaurant/persistence/local_time.h"
#include "restaurant/persistence/save_slots_panel.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {
namespace {

std::string Summary(const SushiSaveData& data) {
    const std::tm saved = LocalTime(data.saveTimestamp);
    // std::tm counts years from 1900 and months from 0, so tm_year 125 and tm_mon 2 print as 2025
    // and 3; the day of the month already starts at 1.
    const std::string date = Format("{0}  {1}月/{2:D2}日  {3:D2}:{4:D2}", saved.tm_year + std::int64_t{1900},
                                    saved.tm_mon + 1, saved.tm_mday, saved.tm_hour, saved.tm_min);
    return Format("{0} {1}  -  ${2:F0}\n{3}", T("Day"), EventDataManager::BoundedDay(data.currentDay),
                  EventDataManager::BoundedMoney(data.totalMoney), date);
}

}  // namespace

void SaveSlotButton::Initialize(int index, SaveSlotsPanel& panel) {
    slotIndex = index;
    parentPanel = panel;
    Log::Info("[SaveSlotButton] Initialize — Slot {0}, button null? {1}", index, !button);
    if (button) {
        // The panel runs Initialize at every opening. Dropping the earlier subscription first
        // keeps one click from being reported more than once.
        button->OnClick.Unsubscribe(this);
        button->OnClick.Subscribe(this, &SaveSlotButton::OnClicked);
    } else {
        Log::Error("[SaveSlotButton] Slot {0} — Button referansi ATANMAMIS!", index);
    }
    RefreshDisplay();
}

void SaveSlotButton::RefreshDisplay() {
    SetDynamicText(slotNameText, Format("{0} {1}", T("Slot"), slotIndex + 1));
    const std::optional<SushiSaveData> data = SushiSaveManager::ReadSlot(slotIndex);
    const bool filled = data && data->IsValid();
    Log::Info("[SaveSlotButton] RefreshDisplay — Slot {0}, data null? {1}, valid? {2}", slotIndex, !data,
              data ? Format("{0}", data->IsValid()) : "");
    // Must follow ReadSlot, which may put an earlier save back in place: a slot rescued that way
    // counts as filled.
    isDamaged = !filled && SushiSaveManager::SlotExists(slotIndex);
    isEmpty = !filled && !isDamaged;

    SetActive(filledMark, filled);
    SetActive(damagedMark, isDamaged);
    if (filled) {
        SetDynamicText(buttonLabel, Summary(*data));
        Log::Info("[SaveSlotButton] Slot {0} — DOLU, Day {1}, isEmpty = {2}", slotIndex, data->currentDay, isEmpty);
    } else if (isDamaged) {
        SetDynamicText(buttonLabel, T("Damaged: cannot be read"));
        Log::Warning("[SaveSlotButton] Slot {0} is damaged", slotIndex);
    } else {
        SetDynamicText(buttonLabel, T("Empty Slot"));
        Log::Info("[SaveSlotButton] Slot {0} — BOS, isEmpty = {1}", slotIndex, isEmpty);
    }
}

void SaveSlotButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void SaveSlotButton::OnClicked() {
    Log::Info("[SaveSlotButton] OnClicked — Slot {0}, isEmpty: {1}", slotIndex, isEmpty);
    if (!parentPanel) return Log::Error("[SaveSlotButton] Slot {0} — parentPanel NULL!", slotIndex);
    parentPanel->OnSlotClicked(*this);
}

}  // namespace game
