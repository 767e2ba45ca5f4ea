#pragma once

#include "common/core/base/area_type.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace game::vending {

/// Where things are in the city. All districts share one world, and only the camera moves.
/// Positions are local to a district, whose origin is the middle of the view on arrival.
namespace plan {

using engine::Vec2;

inline constexpr float VIEW_HALF_HEIGHT = 9;
inline constexpr float VIEW_HALF_WIDTH = 16;
inline constexpr float PIXELS_PER_UNIT = 60;

/// Side by side, so that nothing that falls can land in another district.
inline constexpr float DISTRICT_SPACING = 200;

constexpr Vec2 DistrictOrigin(AreaType type) {
    return {DISTRICT_SPACING * static_cast<float>(type), 0};
}

/// The road in every district: the truck's wheels and boxes rest here.
inline constexpr float GROUND_Y = -8;
/// The top of the pavement's edge in a street, where loose goods land: above the buttons along the bottom of the
/// view, so that a unit that a machine turns away stays in sight and within reach.
inline constexpr float KERB_Y = -6.7f;

/// A vending street. The truck parks left of the machines and passes in front of their feet.
inline constexpr Vec2 STREET_CAMERA_RANGE{-6, 16};
inline constexpr float MACHINE_XS[] = {0, 8, 16};
inline constexpr float MACHINE_FOOT_Y = -4.6f;
inline constexpr Vec2 MACHINE_SIZE{6.4f, 11};  ///< Its pictures have the pivot at their centre.
inline constexpr float BUYER_Y = -5.7f;        ///< Their feet.
/// The room for one unit of goods, which stands on the bottom edge.
inline constexpr Vec2 SLOT_SIZE{1.35f, 1.8f};

/// Sorting orders. Mini-games draw from 11 up.
inline constexpr int BACKDROP_ORDER = -20;
inline constexpr int MACHINE_ORDER = -10;
inline constexpr int SLOT_ORDER = -8;  ///< The ghost. Goods in a slot lie above it.
inline constexpr int MACHINE_WEAR_ORDER = -3;
inline constexpr int BUYER_ORDER = -1;
inline constexpr int TAKINGS_ORDER = 0;  ///< A machine's takings, on its crown, in front of the buyers.

}  // namespace plan

}  // namespace game::vending
