#pragma once

#include "common/core/prelude.h"

namespace game {

/// The busy little cloud in which ingredients turn into sushi. It bursts into sparkles as the sushi appears.
class AssemblyPuff : public Component {
public:
    Ref<SpriteRenderer> cloud;
    SpritePtr sparkleSprite;
    float bustleDuration = 0.5f;
    float burstDuration = 0.35f;
    int sparkleCount = 8;
    float sparkleReach = 2.6f;

private:
    void OnEnable() override { StartRoutine(Play()); }

    Routine Play();
    void ThrowSparkle(float degrees);
};

}  // namespace game
