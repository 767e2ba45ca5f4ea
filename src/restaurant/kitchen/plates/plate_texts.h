#pragma once

#include <string>

#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

class ServingPlate;

/// In the player's language.
std::string GetTierDisplayName(PlateTier tier);
/// What the plate is and where it should go next. Empty once the player needs no telling.
std::string DescribePlate(const ServingPlate& plate);
std::string DescribePlateStack(PlateTier tier);

}  // namespace game
