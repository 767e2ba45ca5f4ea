#pragma once

#include "common/core/prelude.h"

namespace game {

/// A lumpy, speckled dollop, one unit across and the same every time.
SpritePtr MakeWasabiPasteSprite(int resolution, Color color);

}  // namespace game
