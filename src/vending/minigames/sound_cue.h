#pragma once

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "vending/minigames/cooldown.h"

namespace game::vending {

/// A clip and its player. With an interval it may be asked for in every frame of work, and repeats at that pace;
/// without one it plays each time it is asked, twice in one frame too.
class SoundCue {
public:
    SoundCue() = default;
    SoundCue(SFXHelper& cuePlayer, Clip cueClip, float seconds = 0)
        : player(cuePlayer), clip(cueClip), interval(seconds) {}

    void Play() {
        if (interval <= 0 || cooldown.TryUse(interval)) PlaySfx(player.Get(), clip);
    }

private:
    Ref<SFXHelper> player;
    Clip clip = nullptr;
    float interval = 0;
    Cooldown cooldown;
};

}  // namespace game::vending
