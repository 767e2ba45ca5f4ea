#pragma once

#include "common/core/prelude.h"

namespace game {

/// The assembly mat with its assembler, and the two buttons below it.
void AddMat(GameObject& room, Vec2 position);

}  // namespace game
