#pragma once

#include "common/core/prelude.h"

namespace game {

/// Marks a collider's object as something the player can take or use, so that the cursor opens its hand over it.
class CursorHoverable : public Component {
public:
    bool isActive = true;
};

}  // namespace game
