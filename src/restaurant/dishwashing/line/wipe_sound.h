#pragma once

#include "common/core/prelude.h"

namespace game {

/// The swish of a cloth. It does not start again too soon, and it dies away instead of being cut off.
class WipeSound : public Component {
public:
    void Play(Clip clip, float cooldown);
    void FadeOut(float duration);

private:
    void OnCreate() override;

    Ref<AudioSource> wipeAudioSource;
    float readyTime = 0;
    Tween fade;
};

}  // namespace game
