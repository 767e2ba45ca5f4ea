/*
 * Wraps one looping audio source whose loudness is its own volume times the fade times the
 * settings, reapplied in every late update. A fade-out lowers the middle factor in a routine and
 * ends in `Stop`, which resets it to 1 for the next start.
 */
#include "restaurant/frontend/looping_sound.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "restaurant/core/pause_manager.h"

namespace game {

LoopingSound& LoopingSound::AddTo(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& sound = object.AddComponent<LoopingSound>();
    sound.source = object.AddComponent<AudioSource>();
    sound.source->loop = true;
    return sound;
}

void LoopingSound::Play(Clip clip) {
    if (!clip) return;
    Stop();
    source->clip = clip;
    source->Play();
    FollowSettings();
}

void LoopingSound::Stop() {
    fadeOut.Stop();
    fade = 1;
    loopWasPaused = false;
    source->Stop();
}

void LoopingSound::FadeOut(float duration, Clock clock) {
    if (IsPlaying()) RestartRoutine(fadeOut, FadeOutRoutine(duration, clock));
}

bool LoopingSound::IsPlaying() const {
    // The flag speaks for a source held by the pause. Without it `FollowSettings` could return
    // early and never resume the sound.
    return loopWasPaused || source->IsPlaying();
}

void LoopingSound::FollowSettings() {
    if (!IsPlaying()) return;
    loopWasPaused = PauseManager::IsGamePaused();
    if (loopWasPaused) return source->Pause();
    source->Resume();
    source->volume = volume * fade * SFXHelper::GetVolumeMultiplierStatic();
}

Routine LoopingSound::FadeOutRoutine(float duration, Clock clock) {
    // Starts from the present fade: from 0.5, half the duration leads to 0.25.
    co_await Animate(
        duration, Ease::Linear, [this, from = fade](float t) { fade = from * (1 - t); }, clock);
    Stop();
}

}  // namespace game
