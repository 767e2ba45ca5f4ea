#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps the camera on its object over a target, after everything else has moved.
class FollowCamera : public Component {
public:
    Ref<GameObject> target;
    Vec2 damping{0, 0};         ///< Seconds to close nearly all of a gap, on each axis. 0 snaps.
    float cameraDistance = 10;  ///< How far in front of the target it stays.
    float amplitudeGain = 0;    ///< Strength of the shake; at 1 it strays by up to about half a unit.
    float shakeFrequency = 18;  ///< Changes of direction a second.
    bool ignoreTimeScale = false;

    float OrthographicSize() const;
    void SetOrthographicSize(float size);

private:
    void OnLateUpdate() override;

    Vec2 shake{0, 0};
    float shakeTime = 0;
    bool hasFollowed = false;
};

}  // namespace engine
