#pragma once

#include "common/core/prelude.h"

/// Where the player reads an order: beside the customer, and in the kitchen.

namespace game {

GameObject& MakeOrderBubble();
GameObject& MakeOrderTicket();
void BuildTicketRail();

}  // namespace game
