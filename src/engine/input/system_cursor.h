#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

class Sprite;

/// How the game wants the operating system's cursor. The window follows it from the next frame.
struct SystemCursor {
    bool visible = true;
    bool locked = false;                   ///< Hidden and held in place; the mouse then reports only movement.
    std::shared_ptr<const Sprite> sprite;  ///< Null for the system's arrow.
    Vec2 hotSpot = {0.5f, 0.5f};           ///< In the sprite, 0 to 1 from the bottom left.

    static SystemCursor& Current();

    bool operator==(const SystemCursor&) const = default;
};

}  // namespace engine
