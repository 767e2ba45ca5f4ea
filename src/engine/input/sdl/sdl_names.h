/*
 * Turns SDL codes into the engine's names: an unknown key gives Key::Other, an unknown button or
 * axis nullopt.
 */
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/input/keys.h"

namespace engine {

Key KeyFromSdl(const SDL_Keysym& symbol);
std::optional<PointerButton> PointerButtonFromSdl(int button);
std::optional<PadButton> PadButtonFromSdl(int button);
std::optional<PadAxis> PadAxisFromSdl(int axis);

}  // namespace engine
