/*
 * Holds the numbers that set how fast machines get dirty, wear out and are sprayed, with the
 * formulas that turn them into random decay and sale penalties. Dirt and wear run from 1 down to
 * 0.
 */
#pragma once

#include "common/core/prelude.h"

namespace game::vending {

struct ConditionCleanlinessSettingSO {
    Vec2 decayPerDayRange{0.01f, 0.03f};
    float maxSellChancePenalty = 0.3f;
    float dirtyThreshold = 0.4f;

    float GetRandomDecay() const { return Random::Range(decayPerDayRange.x, decayPerDayRange.y); }
    // The penalty grows evenly as the value falls: with the default 0.3, a value of 0.5 costs 0.15
    // and 0 costs 0.3. The clamp keeps a value above 1 from giving a negative penalty.
    float GetPenalty(float value) const { return Clamp01(1 - value) * maxSellChancePenalty; }
};

struct ConditionDurabilitySettingSO {
    Vec2 decayPerDayRange{0.005f, 0.015f};
    Vec2 decayPerUseRange{0.01f, 0.02f};
    float maxSellChancePenalty = 0.4f;
    float brokenThreshold = 0.35f;

    float GetRandomDailyDecay() const { return Random::Range(decayPerDayRange.x, decayPerDayRange.y); }
    float GetRandomUseDecay() const { return Random::Range(decayPerUseRange.x, decayPerUseRange.y); }
    float GetPenalty(float value) const { return Clamp01(1 - value) * maxSellChancePenalty; }
    // The threshold itself already counts as broken.
    bool IsBroken(float value) const { return value <= brokenThreshold; }
};

struct ConditionGraffitiSettingSO {
    float penaltyAmount = 0.35f;
    float graffitiRate = 0.2f;  ///< The chance of being sprayed in a night.
};

/// How fast the city's machines wear.
struct ConditionSettings {
    ConditionCleanlinessSettingSO cleanliness;
    ConditionDurabilitySettingSO durability;
    ConditionGraffitiSettingSO graffiti;

    static ConditionSettings Load();
};

}  // namespace game::vending
