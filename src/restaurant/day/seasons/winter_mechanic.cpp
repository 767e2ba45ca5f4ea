/*
 * Keeps a once-a-day charge that forgives small delivery mistakes, as a state machine on the
 * single field `charge`. Activation and the ledger's day changes make it Ready, a tolerated
 * mistake takes it through Spending to Used, and deactivation puts it OutOfSeason. The status
 * queries read that same field.
 */
#include "restaurant/day/seasons/winter_mechanic.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/translate.h"

namespace game {

std::string WinterMechanic::MechanicDescription() const {
    // Reads the field itself, since GetToleratedMistakes() gives 0 out of season and the text
    // would then promise nothing.
    return Format("{0}\n{1} {2} {3}", T("Mistakes trigger Chef's Choice automatically"), T("Once per day,"),
                  toleratedMistakes, T("mistakes tolerated"));
}

// A flawless delivery must not cost the charge, hence the lower bound. With toleratedMistakes at
// 1, a count of 1 passes while 0 and 2 fail.
bool WinterMechanic::CanAutoCorrectMistakes(int mistakeCount) const {
    return IsChoiceAvailable() && mistakeCount >= 1 && mistakeCount <= toleratedMistakes;
}

bool WinterMechanic::TryUseForMistakes(int mistakeCount) {
    if (!CanAutoCorrectMistakes(mistakeCount)) return false;
    // Set before the event, so that listeners find IsChoiceActivated() true and a nested call is
    // refused. UseChoice() also needs this state, or it would return without marking the charge as
    // used.
    charge = Charge::Spending;
    Log::Info("[WinterMechanic] Chef's Choice auto-triggered for {0} mistake(s).", mistakeCount);
    OnChoiceActivated.Raise();
    UseChoice();
    return true;
}

// Empty when the charge is OutOfSeason.
std::string WinterMechanic::GetStatusString() const {
    if (IsChoiceActivated()) return "⚡ " + T("ACTIVE");
    if (IsChoiceUsedToday()) return "✗ " + T("Used");
    if (IsChoiceAvailable()) return "✓ " + T("Ready");
    return {};
}

void WinterMechanic::DebugActivateChoice() {
    if (!IsChoiceAvailable()) return;
    charge = Charge::Spending;
    Log::Info("[WinterMechanic] DEBUG: Chef's Choice force activated.");
}

void WinterMechanic::DebugLogStatus() const {
    Log::Info("=== WINTER MECHANIC STATUS ===");
    Log::Info("Active: {0}", IsActive());
    Log::Info("Choice Ready: {0}", IsChoiceAvailable() || IsChoiceActivated());
    Log::Info("Choice Activated: {0}", IsChoiceActivated());
    Log::Info("Choice Used: {0}", IsChoiceUsedToday());
    Log::Info("Status: {0}", GetStatusString());
}

void WinterMechanic::OnActivated() {
    // Takes effect only if IsActive() already holds when this hook runs.
    ResetDailyChoice();
    if (auto* ledger = EventDataManager::Instance()) {
        ledger->OnDayChanged.Subscribe(this, &WinterMechanic::ResetDailyChoice);
    }
    Log::Info("[WinterMechanic] ACTIVE! Chef's Choice will trigger automatically on a tolerated mistake.");
}

void WinterMechanic::OnDeactivated() {
    if (auto* ledger = EventDataManager::Instance()) ledger->OnDayChanged.Unsubscribe(this);
    charge = Charge::OutOfSeason;
    Log::Info("[WinterMechanic] DEACTIVATED");
}

void WinterMechanic::ResetDailyChoice() {
    // The day change that ends winter still reaches this listener.
    if (!IsActive()) return;
    charge = Charge::Ready;
    Log::Info("[WinterMechanic] Daily Chef's Choice charge renewed!");
    OnChoiceReset.Raise();
}

void WinterMechanic::UseChoice() {
    if (!IsChoiceActivated()) return;
    charge = Charge::Used;
    Log::Info("[WinterMechanic] ✓ Chef's Choice used! Available again tomorrow.");
    OnChoiceUsed.Raise();
}

}  // namespace game
