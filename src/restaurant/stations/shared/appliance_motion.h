#pragma once

#include "common/core/world/carry.h"

/// How appliances move while they work. Speeds are in radians a second of game time.

namespace game {

/// The hop and squash of something that boils.
struct BounceMotion {
    float bounceIntensity = 0;
    float bounceSpeed = 0;
    float scaleYMin = 1;
    float scaleYMax = 1;
    float scaleSpeed = 0;

    void Apply(GameObject& object, const HomePose& rest) const {
        const float now = Time::Now();
        const float stretch = Lerp(scaleYMin, scaleYMax, (std::sin(now * scaleSpeed) + 1) / 2);
        object.SetPosition(rest.Position() + Vec3(0, bounceIntensity * std::sin(now * bounceSpeed), 0));
        object.SetLocalScale(rest.Scale() * Vec3(1, stretch, 1));
    }
};

/// The tremble of something that sizzles.
struct SizzleMotion {
    float sizzleIntensity = 0;
    float sizzleSpeed = 0;

    void Apply(GameObject& object, const HomePose& rest) const {
        const float phase = Time::Now() * sizzleSpeed;
        object.SetPosition(rest.Position() + sizzleIntensity * Vec3(std::sin(phase), std::cos(phase * 1.3f) / 2, 0));
    }
};

/// One frame of easing an object's scale towards `target`.
inline void EaseScaleTowards(GameObject& object, Vec3 target, float speed) {
    object.SetLocalScale(Lerp(object.LocalScale(), target, Time::Delta() * speed));
}

}  // namespace game
