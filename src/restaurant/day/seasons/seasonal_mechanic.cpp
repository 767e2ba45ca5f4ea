/*
 * Switches a rule on and off at most once per change, and ties its registration to the life of its
 * object.
 */
#include "restaurant/day/seasons/seasonal_mechanic.h"

#include "restaurant/day/seasons/seasonal_mechanic_manager.h"

namespace game {

void SeasonalMechanic::Activate() {
    if (isActive) return;
    isActive = true;
    OnActivated();
}

void SeasonalMechanic::Deactivate() {
    if (!isActive) return;
    // The hook runs before the flag falls, so IsActive() is still true inside it.
    OnDeactivated();
    isActive = false;
}

void SeasonalMechanic::OnStart() {
    if (auto* registry = SeasonalMechanicManager::Instance()) {
        registry->RegisterMechanic(*this);
    } else {
        OnRegistryMissing();
    }
}

void SeasonalMechanic::OnDestroy() {
    Deactivate();
    if (auto* registry = SeasonalMechanicManager::Instance()) registry->UnregisterMechanic(*this);
}

}  // namespace game
