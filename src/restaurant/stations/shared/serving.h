#pragma once

#include "common/core/prelude.h"
#include "restaurant/customers/orders/order_step.h"
#include "restaurant/tutorial/tutorial_events.h"

namespace game {

class Customer;

/// Sends an extra to its spot beside the customer, out of the pointer's reach. It is handed over on arrival.
void FlyToCustomer(GameObject& item, Customer& customer, OrderStepType step, Action onArrival);

/// While the tutorial waits for `serving`, highlights the finished `item` and the customer who wants it.
void PointTutorialAt(GameObject& item, TutorialCompletion serving, OrderStepType step);

}  // namespace game
