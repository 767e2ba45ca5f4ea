#pragma once

namespace game {

inline constexpr int TARGET_FRAME_RATE = 144;

}  // namespace game
