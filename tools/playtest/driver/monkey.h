#pragma once

#include <cstdint>

#include "driver/driver.h"

namespace playtest {

/// Presses, drags and types at random for so many seconds, mostly on things that can be pressed, and lets go of
/// everything at the end. The game's own random draws are not touched.
void PlayLikeAMonkey(Driver& driver, float seconds, std::uint64_t seed);

}  // namespace playtest
