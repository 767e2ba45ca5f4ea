#pragma once

#include "scenes/common/ui_kit.h"

namespace game::vending {

class InventoryPanel;

/// For a city without a truck: the two together would hand out every unit twice.
InventoryPanel& AddInventoryList(const Canvas& canvas);

}  // namespace game::vending
