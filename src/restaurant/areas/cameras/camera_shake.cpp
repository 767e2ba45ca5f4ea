/*
 * Sets the follow camera's amplitude gain to the full intensity at once, then fades it linearly
 * over the duration; each write is skipped if the camera is gone.
 */
#include "restaurant/areas/cameras/camera_shake.h"

#include "engine/graphics/follow_camera.h"

namespace game {
namespace {

Routine FadeShake(Ref<FollowCamera> camera, float intensity, float duration) {
    const auto show = [camera, intensity](float faded) {
        if (camera) camera->amplitudeGain = intensity * (1 - faded);
    };
    show(0);
    if (duration > 0) co_await Animate(duration, Ease::Linear, show);
}

}  // namespace

Routine CameraShake::Shake(float intensity, float duration) const {
    return FadeShake(GetComponent<FollowCamera>(), intensity, duration);
}

}  // namespace game
