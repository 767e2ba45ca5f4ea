#pragma once

#include "common/core/prelude.h"

namespace game::vending {

class VendingMachineModel;
struct ConditionSettings;

/// A spot for sale on a district's pavement. Its object is named after its GUID.
VendingMachineModel& AddMachine(GameObject& district, const std::string& guid, float x, const ConditionSettings& wear);

}  // namespace game::vending
