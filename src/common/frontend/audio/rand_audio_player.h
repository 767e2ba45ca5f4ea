#pragma once

#include "common/core/prelude.h"

namespace game {

/// Plays a random clip on its object's audio source every now and then.
class RandAudioPlayer : public Component {
public:
    float minTime = 0;  ///< Seconds of game time from the start of one clip to the next.
    float maxTime = 0;  ///< Likewise.
    std::vector<Clip> clips;

private:
    void OnStart() override;

    void ScheduleNext();
    void PlayAudio();

    Ref<AudioSource> source;
};

}  // namespace game
