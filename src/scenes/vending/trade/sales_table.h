/*
 * Offers a sales table that a screen can put under any parent.
 */
#pragma once

#include "scenes/common/ui_kit.h"

namespace game::vending {

class StatPanel;

StatPanel& AddSalesTable(kit::Node parent, const kit::Place& place);

}  // namespace game::vending
