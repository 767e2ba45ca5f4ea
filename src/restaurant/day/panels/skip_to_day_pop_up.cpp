/*
 * Asks for a day number and moves the game there. Create builds the pop-up from its template and
 * Setup prepares it; each update then reads the keys and the pointer until it is done. Confirming
 * passes the text to SkipTo, which changes the ledger, the clock and the unlocks in turn.
 */
#include "restaurant/day/panels/skip_to_day_pop_up.h"

#include <limits>

#include "common/core/boot/game_assets.h"
#include "common/core/extensions/ui_helper.h"
#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/today.h"

namespace game {
namespace {

void SkipTo(const std::string& typedDay) {
    // The day after it must still be a number.
    const std::optional<int> day = ParseInt(typedDay);
    // "12" passes, while "abc", "0" and the largest int are refused before anything has changed.
    if (!day || *day <= 0 || *day == std::numeric_limits<int>::max()) {
        Log::Warning("[SkipToDayPopUp] Gecersiz gun numarasi!");
        return;
    }
    auto* ledger = EventDataManager::Instance();
    if (!ledger) {
        Log::Warning("[SkipToDayPopUp] EventDataManager bulunamadi!");
        return;
    }

    const int oldDay = Today();
    auto* clock = DayManager::Instance();
    ledger->SetDay(*day);
    if (clock) clock->SetDay(*day);
    // Unlocking only adds: typing 3 on day 10 goes back in time but takes nothing away. It
    // precedes the refresh so that the stations see the new unlocks.
    if (auto* progression = ProgressionManager::Instance()) progression->ForceUnlockUpToDay(*day);
    DayManager::RefreshAllKitchenStations();
    EventDataManager::TriggerDayEnded();
    Log::Info("[SkipToDayPopUp] Gun atlandi: {0} -> {1}", oldDay, *day);
    if (clock) clock->ForceEndDay();
}

}  // namespace

SkipToDayPopUp* SkipToDayPopUp::Create(Vec3 spawnPos) {
    auto* popUp = GameAssets::Build<SkipToDayPopUp>(&GameAssets::SkipToDayPopUp);
    if (popUp) popUp->Setup(spawnPos);
    return popUp;
}

void SkipToDayPopUp::Setup(Vec3 spawnPos) {
    SetPosition(spawnPos);
    Object().SetActive(true);
    SetDynamicText(titleText, Format("Skip to Day (Now: {0})", Today()));
    inputField->SetText("");
    inputField->Activate();
}

void SkipToDayPopUp::ConfirmInputAndClose() {
    // Empty text skips nothing, and the pop-up closes even when SkipTo refuses the number.
    if (const std::string typed = inputField->GetText(); !typed.empty()) SkipTo(typed);
    ClosePopUp();
}

void SkipToDayPopUp::OnUpdate() {
    // A pop-up that is already done must not confirm a second time.
    if (!IsDone()) CheckInputs();
    StartAnim();
    EndAnim();
}

void SkipToDayPopUp::CheckInputs() {
    if (Input::Pressed(Key::Enter) || Input::Pressed(Key::KeypadEnter)) {
        ConfirmInputAndClose();
    } else if (Input::Pressed() && !UIHelper::IsPointerOverUIObject(*popupPanel)) {
        ClosePopUp();
    }
}

}  // namespace game
