/*
 * Starts a buyer's controllers on spawning and removes the buyer at the end.
 */
#include "vending/ui/buyers/buyer_model.h"

#include "vending/core/districts/area_model.h"
#include "vending/ui/buyers/buyer_controllers.h"

namespace game::vending {

void BuyerModel::OnSpawn(BuyerType type, AreaModel& currentSpawnedArea) {
    // Type and area come first: visualController reads the type during Initialize.
    buyerType = type;
    owningAreaModel = currentSpawnedArea;
    stateController->Initialize(*this);
    animationController->Initialize(*this);
    destinationController->Initialize(*this);
    visualController->Initialize(*this);
    feedbackController->Initialize(*this);
}

void BuyerModel::TriggerExit() {
    // Listeners are told while the buyer still exists.
    OnBuyerExit.Raise();
    DespawnBuyer();
}

void BuyerModel::DespawnBuyer() {
    feedbackController->HideIcons();
    Object().Destroy();
}

}  // namespace game::vending
