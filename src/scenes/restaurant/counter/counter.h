#pragma once

#include <array>

#include "common/core/prelude.h"

namespace game {

inline const std::array SEATS{Vec2(-8, 3.75f), Vec2(0, 3.75f), Vec2(8, 3.75f)};

/// The dining room with its three seats and the bell.
void BuildCounter();

/// Only its walls, counter and lanterns.
void AddCounterRoom(GameObject& room);

GameObject& MakeCustomer();

}  // namespace game
