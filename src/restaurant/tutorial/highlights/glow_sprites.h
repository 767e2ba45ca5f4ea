#pragma once

#include "common/core/prelude.h"

namespace game {

/// A soft white ring around a sprite's shape, which lines up with it at the same position and scale. Null for a sprite
/// without pixels.
SpritePtr CreateOutlineGlowFromSprite(const Sprite& source, bool lowResGlow);

/// A soft white band along a rounded square, two units wide.
const SpritePtr& RoundedRectGlowSprite();

}  // namespace game
