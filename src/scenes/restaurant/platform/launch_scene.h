#pragma once

#include "scenes/restaurant/restaurant.h"

namespace game {

/// The publisher's objects and, if asked for, the stand-in host. They outlive the scene, which moves on at once.
void BuildLaunchScene(const RestaurantOptions& options);

}  // namespace game
