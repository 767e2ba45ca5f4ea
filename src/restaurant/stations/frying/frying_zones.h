#pragma once

namespace game {

/// Underdone, perfect and burnt.
enum class FryingZone { Yellow, Green, Red };

/// Each zone begins exactly where the one before it ends.
constexpr FryingZone ZoneAt(float progress, float yellowZoneEnd, float greenZoneEnd) {
    if (progress < yellowZoneEnd) return FryingZone::Yellow;
    return progress < greenZoneEnd ? FryingZone::Green : FryingZone::Red;
}

}  // namespace game
