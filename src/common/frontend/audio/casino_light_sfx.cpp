/*
 * Compares the animation's time with that of the previous update and plays the triggers passed in
 * between. Nothing sounds unless the pointer is over the object and the named animation is on the
 * track.
 */
#include "common/frontend/audio/casino_light_sfx.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/skeleton/skeleton.h"

namespace game {

std::vector<CasinoLightSFX::SoundTrigger> CasinoLightSFX::DefaultTriggers() {
    constexpr int LIGHTS = 8;
    constexpr float SWITCHES_A_SECOND = 6;
    std::vector<SoundTrigger> triggers;
    // Steps of a sixth of a second: the first eight switch lights on, the next eight switch them
    // off.
    for (int i = 1; i <= 2 * LIGHTS; ++i) triggers.push_back({static_cast<float>(i) / SWITCHES_A_SECOND, i <= LIGHTS});
    return triggers;
}

void CasinoLightSFX::OnUiPointerEnter(const PointerEvent&) {
    isHovering = true;
    lastAnimTime = -1;
}

void CasinoLightSFX::OnUpdate() {
    const Skeleton* skeleton = isHovering ? Object().GetComponentInChildren<Skeleton>() : nullptr;
    const Skeleton::Track* track = skeleton ? skeleton->Current(trackIndex) : nullptr;
    if (!track || track->animation != animationName) return;

    const float now = Repeat(track->time, animationDuration);
    // A smaller time means the loop began again, so triggers count from its start. Going from 2.6
    // to 0.2 plays the one at 0.167.
    const float heardUpTo = now < lastAnimTime ? -1 : lastAnimTime;
    lastAnimTime = now;
    for (const SoundTrigger& trigger : triggerTimes) {
        if (trigger.time > heardUpTo && trigger.time <= now)
            PlaySfx(sfxHelper, trigger.isLightOn ? lightOnSound : lightOffSound);
    }
}

}  // namespace game
