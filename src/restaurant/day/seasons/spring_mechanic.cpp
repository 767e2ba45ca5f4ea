/*
 * Raises the rice yield of the cookers and the capacity of the main wasabi bowls while spring
 * lasts. Activation schedules the change for the next frame; Boost then records each station's old
 * value before adding the bonus, and deactivation writes those values back.
 */
#include "restaurant/day/seasons/spring_mechanic.h"

#include "common/frontend/localization/translate.h"
#include "restaurant/stations/condiments/main_wasabi_bowl.h"
#include "restaurant/stations/rice/rice_cooker.h"

namespace game {
namespace {

/// Raises a setting of every such station in the scene, and returns what it was.
template <class Station>
std::map<Ref<Station>, int> Boost(int Station::*setting, int bonus) {
    // A station with 4 and a bonus of 1 is stored as 4 and set to 5. Stations that appear later
    // are not raised.
    std::map<Ref<Station>, int> originals;
    for (Station* station : FindAll<Station>()) {
        originals[station] = station->*setting;
        station->*setting += bonus;
    }
    return originals;
}

// Writes back the stored value instead of subtracting the bonus, so the result holds even if the
// bonus amount was edited meanwhile. Stations destroyed since are skipped, and an empty map
// changes nothing.
template <class Station>
void Restore(int Station::*setting, std::map<Ref<Station>, int>& originals) {
    for (const auto& [station, original] : originals) {
        if (station) station.Get()->*setting = original;
    }
    originals.clear();
}

}  // namespace

std::string SpringMechanic::MechanicDescription() const {
    return Format("{0}\n{1}: +{2}, {3}: +{4}", T("Refill operations grant bonus!"), T("Rice"), riceBonusAmount,
                  T("Wasabi"), wasabiBonusAmount);
}

void SpringMechanic::LogCurrentValues() const {
    Log::Info("=== SPRING MECHANIC STATUS ===");
    Log::Info("Active: {0}", IsActive());
    Log::Info("--- Rice Cookers ---");
    for (const auto* cooker : FindAll<RiceCooker>()) {
        Log::Info("  {0}: ricePerCook = {1}", cooker->Name(), cooker->ricePerCook);
    }
    Log::Info("--- Main Wasabi Bowls ---");
    for (const auto* bowl : FindAll<MainWasabiBowl>()) {
        Log::Info("  {0}: maxUses = {1}, currentUses = {2}", bowl->Name(), bowl->maxUses, bowl->CurrentUses());
    }
}

void SpringMechanic::OnActivated() {
    pendingBonuses = StartRoutine(ApplyBonusesNextFrame());
}

// If the routine is stopped before it ran, both maps are empty and the two restores do nothing.
void SpringMechanic::OnDeactivated() {
    // A load can end spring in the very frame in which the scene began it.
    pendingBonuses.Stop();
    Restore(&RiceCooker::ricePerCook, originalRiceValues);
    Restore(&MainWasabiBowl::maxUses, originalMainBowlValues);
}

void SpringMechanic::OnRegistryMissing() const {
    Log::Warning("[SpringMechanic] SeasonalMechanicManager not found!");
}

// Looks for the stations after the wait, so those that come into being during the activation frame
// are included.
Routine SpringMechanic::ApplyBonusesNextFrame() {
    co_await NextFrame();
    originalRiceValues = Boost(&RiceCooker::ricePerCook, riceBonusAmount);
    originalMainBowlValues = Boost(&MainWasabiBowl::maxUses, wasabiBonusAmount);
}

}  // namespace game
