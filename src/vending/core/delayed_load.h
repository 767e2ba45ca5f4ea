#pragma once

#include "common/core/prelude.h"

namespace game::vending {

/// Waits until the day, the districts and the machines have been restored, and then loads what stands on them.
inline Routine DelayedLoad(Action load) {
    constexpr int START_UP_FRAMES = 3;
    for (int frame = 0; frame < START_UP_FRAMES; ++frame) co_await NextFrame();
    load();
}

}  // namespace game::vending
