#pragma once

#include "common/core/prelude.h"

namespace game {

/// The sound player of a station, plate or panel. It hands out its audio sources in turn, gives every play a slightly
/// different pitch, and obeys the player's volume settings. A missing clip is never an error.
class SFXHelper : public Component {
public:
    static constexpr float DEFAULT_MIN_PITCH = 0.9f;
    static constexpr float DEFAULT_MAX_PITCH = 1.2f;

    std::vector<Ref<AudioSource>> sources;    ///< Left empty, the object's own source is used, or one is added.
    std::vector<float> sourceDefaultVolumes;  ///< A missing entry counts as 1.
    bool randomizePitch = true;
    float minPitch = DEFAULT_MIN_PITCH;
    float maxPitch = DEFAULT_MAX_PITCH;
    bool randomizeStereoPan = false;
    float minPan = -0.55f;  ///< -1 is left, 1 is right.
    float maxPan = 0.55f;   ///< -1 is left, 1 is right.

    /// A one-shot on the next source; plays overlap.
    void Play(Clip clip, float volume = 1);
    /// A one-shot on this source, out of turn.
    void Play(Clip clip, int sourceIndex);
    /// Silences the player, then plays a sound that `Stop` or `StopWithFade` is meant to end.
    void PlayStoppable(Clip clip);
    void Stop();
    /// `duration` is in real seconds.
    void StopWithFade(float duration);
    void RefreshVolume();

    float GetVolumeMultiplier() const { return GetVolumeMultiplierStatic(); }
    /// The master volume times the sound-effect volume.
    static float GetVolumeMultiplierStatic();
    static void PlayAt(AudioSource* source, Clip clip, float minPitch = DEFAULT_MIN_PITCH,
                       float maxPitch = DEFAULT_MAX_PITCH, float pan = 0);

private:
    void OnCreate() override;

    float VolumeOf(int sourceIndex) const;
    /// The source with its volume, pitch and pan set for a new play, or null.
    AudioSource* Prepare(int sourceIndex);
    AudioSource* PrepareNext();
    Routine FadeOutRoutine(float duration);

    int currentSourceIndex = 0;
    RoutineHandle fadeOut;
};

/// Plays the clip on the player, if both exist.
void PlaySfx(SFXHelper* player, Clip clip, float volume = 1);
/// Plays the clip once on a plain source at the sound-effect volume, if both exist.
void PlaySfx(AudioSource* source, Clip clip, float volume = 1);

}  // namespace game
