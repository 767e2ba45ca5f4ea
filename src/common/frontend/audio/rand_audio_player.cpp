/*
 * Keeps a chain of delayed calls going: each PlayAudio books the next one.
 */
#include "common/frontend/audio/rand_audio_player.h"

#include "engine/audio/audio_source.h"

namespace game {

void RandAudioPlayer::OnStart() {
    source = GetComponent<AudioSource>();
    ScheduleNext();
}

void RandAudioPlayer::ScheduleNext() {
    CallAfter(Random::Range(minTime, maxTime), [this] { PlayAudio(); });
}

void RandAudioPlayer::PlayAudio() {
    if (source && !clips.empty()) {
        source->clip = Random::Pick(clips);
        source->Play();
    }
    // Outside the condition, so the chain goes on even when there was nothing to play.
    ScheduleNext();
}

}  // namespace game
