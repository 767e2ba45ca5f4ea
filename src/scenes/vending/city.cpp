/*
 * Finds a district through the AreaController, which must exist and know the type.
 */
#include "scenes/vending/city.h"

#include "vending/core/districts/area_controller.h"

namespace game::vending {

AreaModel& City::District(AreaType type) const {
    return *AreaController::Instance()->FindArea(type);
}

}  // namespace game::vending
