#pragma once

#include <limits>

#include "engine/time/time.h"

namespace game::vending {

/// Keeps something that is asked for in every frame, a shake or a scraping sound, from happening too often.
class Cooldown {
public:
    /// True, and counted as a use, when the last use is more than that many seconds of game time ago.
    bool TryUse(float seconds) {
        if (engine::Time::Now() - lastUse <= seconds) return false;
        lastUse = engine::Time::Now();
        return true;
    }

private:
    float lastUse = -std::numeric_limits<float>::infinity();
};

}  // namespace game::vending
