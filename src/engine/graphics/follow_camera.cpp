/*
 * Each late update takes the last shake off the position, moves what remains toward the target and
 * lays a new shake on top, so that shakes do not pile up or get damped.
 */
#include "engine/graphics/follow_camera.h"

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// What is left of a gap once the damping time has passed.
constexpr float RESIDUE = 0.01f;

float Approach(float from, float to, float damping, float seconds) {
    // The decay does not depend on the frame rate: with a damping of 2, one second leaves
    // 0.01^0.5, a tenth of the gap, in however many steps.
    return damping > 0 ? to + (from - to) * std::pow(RESIDUE, seconds / damping) : to;
}

/// Two unrelated lines through the noise, each from -0.5 to 0.5.
Vec2 Noise(float time) {
    return Vec2(GradientNoise(time, 0.37f), GradientNoise(time, 17.61f)) - 0.5f;
}

}  // namespace

float FollowCamera::OrthographicSize() const {
    return Object().GetOrAddComponent<Camera>().orthographicSize;
}

void FollowCamera::SetOrthographicSize(float size) {
    Object().GetOrAddComponent<Camera>().orthographicSize = size;
}

void FollowCamera::OnLateUpdate() {
    const float seconds = Time::Delta(ignoreTimeScale ? Clock::Real : Clock::Game);
    Vec3 steady = Position() - Vec3(shake, 0);
    if (target) {
        const Vec3 goal = target->Position();
        // The first update with a target snaps to it; a target set later is approached with the
        // damping.
        const Vec2 lag = std::exchange(hasFollowed, true) ? damping : Vec2(0);
        steady = {Approach(steady.x, goal.x, lag.x, seconds), Approach(steady.y, goal.y, lag.y, seconds),
                  goal.z - cameraDistance};
    }
    shakeTime = amplitudeGain == 0 ? 0 : shakeTime + seconds;
    shake = Noise(shakeTime * shakeFrequency) * amplitudeGain;
    SetPosition(steady + Vec3(shake, 0));
}

}  // namespace engine
