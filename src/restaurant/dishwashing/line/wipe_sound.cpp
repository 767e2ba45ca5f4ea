/*
 * Plays a wiping clip on an audio source of its own, so that fading or stopping it leaves the
 * object's other sounds alone. Play and FadeOut share one tween.
 */
#include "restaurant/dishwashing/line/wipe_sound.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"

namespace game {

void WipeSound::OnCreate() {
    wipeAudioSource = Object().AddChild("WipeAudio").AddComponent<AudioSource>();
}

void WipeSound::Play(Clip clip, float cooldown) {
    if (!clip || Time::Now() < readyTime) return;
    readyTime = Time::Now() + cooldown;
    // A fade still running would pull the new volume down and then stop the new clip.
    fade.Kill();
    wipeAudioSource->volume = SFXHelper::GetVolumeMultiplierStatic();
    wipeAudioSource->clip = clip;
    wipeAudioSource->Play();
}

void WipeSound::FadeOut(float duration) {
    if (!wipeAudioSource->IsPlaying()) return;
    AudioSource& source = *wipeAudioSource;
    const auto volume = [&source] { return source.volume; };
    const auto setVolume = [&source](float value) { source.volume = value; };
    // A repeated call starts a new fade from the volume reached so far.
    fade.Kill();
    fade = TweenValue(source, volume, setVolume, 0.f, duration).SetEase(Ease::Linear);
    fade.OnComplete([&source] { source.Stop(); });
}

}  // namespace game
