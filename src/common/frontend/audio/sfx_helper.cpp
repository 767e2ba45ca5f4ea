/*
 * Plays clips on a ring of audio sources. Play and PlayStoppable go through Prepare, which sets a
 * source's volume, pitch and pan afresh, so whatever an earlier play or a broken-off fade left
 * there does not carry over. Stop and StopWithFade act on all the sources at once.
 */
#include "common/frontend/audio/sfx_helper.h"

#include "common/frontend/audio/volume.h"
#include "engine/audio/audio_source.h"

namespace game {

void SFXHelper::OnCreate() {
    if (sources.empty()) sources.emplace_back(Object().GetOrAddComponent<AudioSource>());
}

void SFXHelper::Play(Clip clip, float volume) {
    // The clip is checked first, so a missing one does not use up a source's turn.
    if (AudioSource* source = clip ? PrepareNext() : nullptr) source->PlayOneShot(clip, volume);
}

void SFXHelper::Play(Clip clip, int sourceIndex) {
    if (AudioSource* source = clip ? Prepare(sourceIndex) : nullptr) source->PlayOneShot(clip);
}

void SFXHelper::PlayStoppable(Clip clip) {
    if (!clip) return;
    Stop();
    if (AudioSource* source = PrepareNext()) {
        source->clip = clip;
        source->Play();
    }
}

void SFXHelper::Stop() {
    // Ends a running fade first, or it would go on lowering the volume of whatever plays next.
    fadeOut.Stop();
    for (AudioSource* source : sources) {
        if (source) source->Stop();
    }
}

void SFXHelper::StopWithFade(float duration) {
    RestartRoutine(fadeOut, FadeOutRoutine(duration));
}

void SFXHelper::RefreshVolume() {
    // Brings the sources in line with the current settings without waiting for their next play.
    for (int i = 0; i < Count(sources); ++i) {
        if (sources[i]) sources[i]->volume = VolumeOf(i);
    }
}

float SFXHelper::GetVolumeMultiplierStatic() {
    return ChannelVolume(VolumeType::Sfx);
}

void SFXHelper::PlayAt(AudioSource* source, Clip clip, float minPitch, float maxPitch, float pan) {
    if (!source || !clip) return;
    source->pitch = Random::Range(minPitch, maxPitch);
    source->pan = pan;
    // Overwrites the source's own volume, unlike the PlaySfx overload for plain sources.
    source->volume = GetVolumeMultiplierStatic();
    source->PlayOneShot(clip);
}

float SFXHelper::VolumeOf(int sourceIndex) const {
    // A design volume of 0.5 under a multiplier of 0.8 gives 0.4.
    const float designVolume = HasIndex(sourceDefaultVolumes, sourceIndex) ? sourceDefaultVolumes[sourceIndex] : 1;
    return designVolume * GetVolumeMultiplier();
}

AudioSource* SFXHelper::Prepare(int sourceIndex) {
    if (!HasIndex(sources, sourceIndex) || !sources[sourceIndex]) return nullptr;
    AudioSource& source = *sources[sourceIndex];
    source.volume = VolumeOf(sourceIndex);
    source.pitch = randomizePitch ? Random::Range(minPitch, maxPitch) : 1;
    // With random pan off, the source keeps the pan it has, whereas the pitch goes back to 1.
    if (randomizeStereoPan) source.pan = Random::Range(minPan, maxPan);
    return &source;
}

AudioSource* SFXHelper::PrepareNext() {
    if (sources.empty()) return nullptr;
    // Takes the present index and moves on, so three sources go 0, 1, 2, 0. The turn passes even
    // when the source is gone and the play is dropped.
    return Prepare(std::exchange(currentSourceIndex, (currentSourceIndex + 1) % Count(sources)));
}

Routine SFXHelper::FadeOutRoutine(float duration) {
    std::vector<std::pair<Ref<AudioSource>, float>> startVolumes;
    for (AudioSource* source : sources) {
        if (source) startVolumes.emplace_back(source, source->volume);
    }
    const auto lower = [&startVolumes](float t) {
        for (const auto& [source, start] : startVolumes) {
            // Falls slowly at first: halfway through, 0.75 of the starting volume is left.
            if (source && source->IsPlaying()) source->volume = start * (1 - t * t);
        }
    };
    co_await Animate(duration, Ease::Linear, lower, Clock::Real);

    for (const auto& [source, start] : startVolumes) {
        // A source may have been destroyed while the fade was waiting.
        if (!source) continue;
        source->Stop();
        // Restored only after the stop, or the end of the sound would be heard at full volume
        // again.
        source->volume = start;
    }
}

void PlaySfx(SFXHelper* player, Clip clip, float volume) {
    if (player) player->Play(clip, volume);
}

void PlaySfx(AudioSource* source, Clip clip, float volume) {
    // The setting goes into the shot's own volume, so the source's volume stays as it was.
    if (source) source->PlayOneShot(clip, volume * SFXHelper::GetVolumeMultiplierStatic());
}

}  // namespace game
