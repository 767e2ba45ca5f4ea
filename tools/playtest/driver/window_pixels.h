#pragma once

struct SDL_Window;

#include "engine/graphics/bitmap.h"

namespace playtest {

/// The X server's name of the window, as xdotool takes it.
unsigned long X11WindowOf(SDL_Window* window);
/// What the X server shows of the window now, as a screenshot's pixels are laid out: the bottom row first. With a
/// `step` above 1, only every step-th pixel of every step-th row, counted from the top left.
engine::Bitmap ReadWindowPixels(SDL_Window* window, int step = 1);
/// Shows another window of that colour over the window, and takes it away again, as a player's other programs may.
void CoverWindowAMoment(SDL_Window* window, engine::Pixel color);

}  // namespace playtest
