/*
 * Gives the plate pictures by tier, in the order green, red, purple, gold.
 */
#pragma once

#include "engine/graphics/sprite.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

inline PerTier<engine::SpritePtr> PlateArt() {
    using engine::Art;
    return {{Art("plates/green"), Art("plates/red"), Art("plates/purple"), Art("plates/gold")}};
}

}  // namespace game
