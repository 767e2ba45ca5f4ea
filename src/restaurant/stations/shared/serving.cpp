/*
 * Sends a finished extra to a customer and points the tutorial at the two of them.
 */
#include "restaurant/stations/shared/serving.h"

#include "engine/physics/collider.h"
#include "restaurant/customers/customer.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {

void FlyToCustomer(GameObject& item, Customer& customer, OrderStepType step, Action onArrival) {
    // Switched off before the flight, and not switched on again here. An onArrival that can fail
    // has to do that.
    SetColliderEnabled(item, false);
    const ExtrasVisualConfig::Spot& spot = customer.extrasConfig.SpotFor(step);
    customer.AnimateDeliveryToSelf(&item, spot.offset, spot.scale, std::move(onArrival));
}

void PointTutorialAt(GameObject& item, TutorialCompletion serving, OrderStepType step) {
    TutorialManager* tutorial = TutorialWaitingFor(serving);
    if (!tutorial) return;
    tutorial->HighlightObject(&item);
    const auto wantsIt = [step](const Customer& customer) { return customer.WantsDirectExtra(step); };
    // With no customer wanting this step, the item alone stays highlighted.
    if (Customer* customer = FindFirstWhere<Customer>(wantsIt)) tutorial->AddHighlight(&customer->Object());
}

}  // namespace game
