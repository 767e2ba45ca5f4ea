#pragma once

#include "common/core/prelude.h"

namespace game {

/// A handful of little hearts that swell, rise and fade, one after another.
class HeartBurst : public Component {
public:
    int heartCount = 5;
    float heartSpread = 0.8f;
    float heartDuration = 0.6f;
    float heartMaxScale = 1.2f;
    float heartRiseAmount = 1;
    Color heartColor{1, 0.4f, 0.5f, 1};
    float heartStagger = 0.05f;
    SpritePtr heartSprite;  ///< White, to be tinted.

    void Play(Vec3 center) { StartRoutine(SpawnHeartsRoutine(center)); }

private:
    Routine SpawnHeartsRoutine(Vec3 center);
    Routine AnimateHeart(Vec3 position, float maxScale, float duration);
};

}  // namespace game
