#pragma once

struct SDL_Window;

#include "engine/graphics/bitmap.h"

namespace game {

/// What the X server shows of the window now, as a screenshot's pixels are laid out: the bottom row first.
engine::Bitmap ReadWindowPixels(SDL_Window* window);

}  // namespace game
