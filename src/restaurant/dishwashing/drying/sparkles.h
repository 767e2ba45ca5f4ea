#pragma once

#include "common/core/prelude.h"

namespace game {

struct SparkleStyle {
    int sparkleCount = 7;
    float sparkleSpread = 1.5f;
    float sparkleDuration = 0.4f;  ///< The mean life of one.
    float sparkleMaxScale = 2;
    float sparkleRiseAmount = 0.4f;
    Color sparkleColor{1, 1, 0.7f, 1};
    float sparkleStagger = 0.03f;
};

/// Lights stars around a point, one after the other. `host` animates them, and they outlast this routine.
Routine ScatterSparkles(Ref<Component> host, Vec3 center, int sortingLayer, SparkleStyle style);

}  // namespace game
