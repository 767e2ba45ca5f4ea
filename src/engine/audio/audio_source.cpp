/*
 * Turns play requests into playbacks that wait without a voice until the next step, which starts
 * them on the device and from then on sends only changed settings. Position is counted here from
 * elapsed time and pitch, never asked of the device. The source's own clip and its one-shots share
 * one paused flag and one advancing routine.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace engine {
namespace {

// At a pitch of 0 or below, a position would never reach the end of its clip.
constexpr float LOWEST_PITCH = 0.01f;

}  // namespace

void AudioSource::Play() {
    StopOwn();
    paused = false;
    if (clip && CanPlay()) own = Playback{clip};
}

void AudioSource::PlayOneShot(Clip sound, float volumeScale) {
    if (sound && CanPlay()) oneShots.push_back({.clip = sound, .volumeScale = volumeScale, .settings = Settings()});
}

void AudioSource::Stop() {
    StopOwn();
    for (const Playback& shot : std::exchange(oneShots, {})) {
        if (shot.voice) Audio::Device().Stop(*shot.voice);
    }
    paused = false;
}

void AudioSource::Pause() {
    // An idle source is not marked paused: a later one-shot does not clear the flag and would wait
    // for a resume.
    paused = HasPlayback();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// One-shots not yet begun are started with a step of 0 seconds, then forgotten rather than
// stopped, so they ring out. If paused, they are stopped with the rest, as nothing could resume
// them.
void AudioSource::OnDisable() {
    if (!paused) {
        AdvanceOneShots(0);
        oneShots.clear();
    }
    Stop();
}

VoiceSettings AudioSource::Settings() const {
    return {Clamp01(volume), std::max(pitch, LOWEST_PITCH), Clamp(pan, -1, 1), lowPassCutoff, loop, paused};
}

void AudioSource::Step(float seconds) {
    // A voice that has run its time is let go, not stopped: the device may be a little behind.
    if (own && Advance(*own, Settings(), seconds)) own.reset();
    AdvanceOneShots(seconds);
}

void AudioSource::AdvanceOneShots(float seconds) {
    std::erase_if(oneShots, [&](Playback& shot) {
        // Volume and cutoff follow the source while the shot plays: volume 0.5 with scale 0.5
        // gives 0.25.
        const float level = Clamp01(volume * shot.volumeScale);
        return Advance(shot, {level, shot.settings.pitch, shot.settings.pan, lowPassCutoff, false, paused}, seconds);
    });
}

// The step that starts a voice adds no time; later ones do, so 0.5 seconds at pitch 2 move the
// position by 1 second.
bool AudioSource::Advance(Playback& playback, const VoiceSettings& wanted, float seconds) {
    if (playback.voice) {
        if (wanted != playback.settings) Audio::Device().Change(*playback.voice, wanted);
        if (!wanted.paused) playback.position += seconds * wanted.pitch;
    } else if (!wanted.paused) {
        playback.voice = Audio::Device().Start(*playback.clip, wanted);
    }
    playback.settings = wanted;
    if (wanted.loop) playback.position = Repeat(playback.position, playback.clip->length);
    return !wanted.loop && playback.position >= playback.clip->length;
}

void AudioSource::StopOwn() {
    if (own && own->voice) Audio::Device().Stop(*own->voice);
    own.reset();
}

}  // namespace engine
