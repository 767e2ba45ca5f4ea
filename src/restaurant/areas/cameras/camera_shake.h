#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Shakes the follow camera on its object.
class CameraShake : public Component, public StaticInstance<CameraShake> {
public:
    /// Starts at `intensity` and dies down over `duration` seconds of game time. The caller runs it.
    Routine Shake(float intensity, float duration) const;

private:
    void OnCreate() override { ReplaceInstance(); }
};

}  // namespace game
