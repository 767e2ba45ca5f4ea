#pragma once

#include "common/core/prelude.h"

/// Where the restaurant's rooms lie. They share one world and all stay active; only the camera moves. Each room's own
/// file places its furniture.

namespace game::floor_plan {

inline constexpr float CAMERA_Z = -10;
inline constexpr float VIEW_HALF_HEIGHT = 8;
inline constexpr float VIEW_HALF_WIDTH = VIEW_HALF_HEIGHT * 16 / 9;

/// The middle of each view.
inline const Vec2 KITCHEN{-39.5f, -6};
inline const Vec2 ORDER{0, 1};
inline const Vec2 DISH{30, -5};
inline const Vec2 GROCERY{0, -40};
inline const Vec2 TOOL_SHOP{40, -40};
inline const Vec2 MAP{0, 60};

/// How far the camera pans each way from the middle of the map.
inline constexpr float MAP_PAN = 5;

}  // namespace game::floor_plan
