#pragma once

#include <map>

#include "restaurant/day/seasons/seasonal_mechanic.h"

namespace game {

/// Holds at most one rule for each season, and keeps the current season's rule switched on.
class SeasonalMechanicManager : public Component, public StaticInstance<SeasonalMechanicManager> {
public:
    using Mechanics = std::map<Season, Ref<ISeasonalMechanic>>;

    Event<const std::string&> OnMechanicActivated;  ///< Carries the rule's name.
    Event<> OnMechanicDeactivated;

    /// A season keeps the first rule registered for it.
    void RegisterMechanic(ISeasonalMechanic& mechanic);
    void UnregisterMechanic(ISeasonalMechanic& mechanic);

    ISeasonalMechanic* ActiveMechanic() const { return activeMechanic; }
    bool HasActiveMechanic() const { return activeMechanic && activeMechanic->IsActive(); }
    ISeasonalMechanic* GetMechanicForSeason(Season season) const;
    Mechanics GetAllMechanics() const { return registeredMechanics; }
    /// "None" without a rule.
    std::string GetActiveMechanicName() const;
    /// The name as the player reads it: translated, and empty without a rule.
    std::string GetActiveMechanicTitle() const;
    std::string GetActiveMechanicDescription() const;

    /// Developer commands.
    void ForceRefreshCurrentSeason();
    void LogRegisteredMechanics() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSeasonChanged(Season newSeason);
    void ActivateMechanicForSeason(Season season);
    void DeactivateCurrentMechanic();

    Mechanics registeredMechanics;
    Ref<ISeasonalMechanic> activeMechanic;
};

}  // namespace game
