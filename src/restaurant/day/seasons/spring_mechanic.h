/*
 * Declares spring's rule, with its two bonus amounts and the records needed to undo them.
 */
#pragma once

#include <map>

#include "restaurant/day/seasons/seasonal_mechanic.h"

namespace game {

class MainWasabiBowl;
class RiceCooker;

/// "Fresh Start": every cook of rice and every grating of wasabi yields a little more.
class SpringMechanic : public SeasonalMechanic {
public:
    int riceBonusAmount = 1;
    int wasabiBonusAmount = 1;

    Season TargetSeason() const override { return Season::Spring; }
    std::string MechanicName() const override { return "Fresh Start"; }
    std::string MechanicDescription() const override;

    // Follows the active flag, so it reports the bonus from activation on, one frame before the
    // cookers are raised.
    int GetCurrentRiceBonus() const { return IsActive() ? riceBonusAmount : 0; }
    int GetCurrentWasabiBonus() const { return IsActive() ? wasabiBonusAmount : 0; }

    /// Developer command.
    void LogCurrentValues() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRegistryMissing() const override;
    Routine ApplyBonusesNextFrame();

    RoutineHandle pendingBonuses;
    // The values from before the bonus, filled by ApplyBonusesNextFrame and emptied on
    // deactivation.
    std::map<Ref<RiceCooker>, int> originalRiceValues;
    std::map<Ref<MainWasabiBowl>, int> originalMainBowlValues;
};

}  // namespace game
