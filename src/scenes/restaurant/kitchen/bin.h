#pragma once

#include "common/core/prelude.h"

namespace game {

/// Rini, with his speech bubble.
void AddBin(GameObject& room, Vec2 position);

}  // namespace game
