/*
 * Keeps the registered rules by season and moves activeMechanic along with the calendar. Rules may
 * register before or after this component starts, so both RegisterMechanic and OnStart can bring
 * the current season's rule into force. A change of season first switches the old rule off, then
 * looks up and switches on the new one, with an event for each step.
 */
#include "restaurant/day/seasons/seasonal_mechanic_manager.h"

#include "common/frontend/localization/translate.h"
#include "restaurant/day/seasons/season_manager.h"

namespace game {

void SeasonalMechanicManager::RegisterMechanic(ISeasonalMechanic& mechanic) {
    const Season season = mechanic.TargetSeason();
    if (const ISeasonalMechanic* present = GetMechanicForSeason(season)) {
        Log::Warning("[SeasonalMechanicManager] {0} için zaten bir mekanik kayıtlı: {1}", season,
                     present->MechanicName());
        return;
    }
    registeredMechanics[season] = mechanic;
    const auto* calendar = SeasonManager::Instance();
    // Covers a rule that registers after the season's activation found nothing. The check of
    // activeMechanic leaves a rule already in force alone.
    if (calendar && calendar->CurrentSeason() == season && !activeMechanic) ActivateMechanicForSeason(season);
}

void SeasonalMechanicManager::UnregisterMechanic(ISeasonalMechanic& mechanic) {
    // A rule that was refused as a duplicate must not remove the one that holds its season.
    if (GetMechanicForSeason(mechanic.TargetSeason()) != &mechanic) return;
    if (activeMechanic == &mechanic) {
        mechanic.Deactivate();
        activeMechanic = nullptr;
    }
    registeredMechanics.erase(mechanic.TargetSeason());
}

ISeasonalMechanic* SeasonalMechanicManager::GetMechanicForSeason(Season season) const {
    const auto found = registeredMechanics.find(season);
    return found == registeredMechanics.end() ? nullptr : found->second.Get();
}

std::string SeasonalMechanicManager::GetActiveMechanicName() const {
    return activeMechanic ? activeMechanic->MechanicName() : "None";
}

std::string SeasonalMechanicManager::GetActiveMechanicTitle() const {
    return activeMechanic ? T(activeMechanic->MechanicName()) : std::string();
}

std::string SeasonalMechanicManager::GetActiveMechanicDescription() const {
    return activeMechanic ? activeMechanic->MechanicDescription() : std::string();
}

// Switches the current rule off and on again, which also resets whatever the rule resets on
// activation, such as autumn's counters.
void SeasonalMechanicManager::ForceRefreshCurrentSeason() {
    if (const auto* calendar = SeasonManager::Instance()) OnSeasonChanged(calendar->CurrentSeason());
}

void SeasonalMechanicManager::LogRegisteredMechanics() const {
    Log::Info("=== KAYITLI MEKANİKLER ===");
    for (const auto& [season, mechanic] : registeredMechanics) {
        Log::Info("  {0}: {1}{2}", season, mechanic->MechanicName(), mechanic == activeMechanic ? " [AKTİF]" : "");
    }
}

void SeasonalMechanicManager::OnCreate() {
    std::ignore = ClaimInstance();
}

void SeasonalMechanicManager::OnStart() {
    auto* calendar = SeasonManager::Instance();
    if (!calendar) {
        Log::Warning("[SeasonalMechanicManager] SeasonManager bulunamadı!");
        return;
    }
    calendar->OnSeasonChanged.Subscribe(this, &SeasonalMechanicManager::OnSeasonChanged);
    // The calendar may have raised its event before this subscription, and raises none for a first
    // spring, so the current season is applied directly.
    ActivateMechanicForSeason(calendar->CurrentSeason());
}

void SeasonalMechanicManager::OnDestroy() {
    if (activeMechanic) activeMechanic->Deactivate();
}

void SeasonalMechanicManager::OnSeasonChanged(Season newSeason) {
    DeactivateCurrentMechanic();
    ActivateMechanicForSeason(newSeason);
}

// Does not switch off the previous rule, so a change of season has to call
// DeactivateCurrentMechanic first. Activate ignores a rule already in force, but the event is
// raised all the same, so listeners must bear repeats.
void SeasonalMechanicManager::ActivateMechanicForSeason(Season season) {
    activeMechanic = GetMechanicForSeason(season);
    if (!activeMechanic) return;
    activeMechanic->Activate();
    OnMechanicActivated.Raise(activeMechanic->MechanicName());
}

// The event is raised just for a rule that was really in force; the reference is cleared in either
// case.
void SeasonalMechanicManager::DeactivateCurrentMechanic() {
    if (HasActiveMechanic()) {
        activeMechanic->Deactivate();
        OnMechanicDeactivated.Raise();
    }
    activeMechanic = nullptr;
}

}  // namespace game
