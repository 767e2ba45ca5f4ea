#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its own clip and any number of overlapping one-shots, in real time. Settings can be changed, or tweened, while
/// it plays. It keeps time by itself, so `IsPlaying` is the same with and without a sound card.
class AudioSource : public Component {
public:
    Clip clip = nullptr;
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;
    float pan = 0;                      ///< -1 is left, 1 is right.
    float lowPassCutoff = OPEN_CUTOFF;  ///< Hertz.
    bool loop = false;
    bool playOnEnable = false;

    /// Plays `clip` from its beginning. Like `PlayOneShot`, it does nothing while the source is switched off.
    void Play();
    /// Keeps the pitch and pan it began with, and rings out even if the source is switched off or destroyed.
    void PlayOneShot(Clip sound, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    void Pause();
    /// Never starts a source that was stopped.
    void Resume() { paused = false; }

    /// Whether the clip or a one-shot is sounding; false while paused.
    bool IsPlaying() const { return !paused && HasPlayback(); }

private:
    friend class Audio;

    struct Playback {
        Clip clip;
        float volumeScale = 1;
        float position = 0;            ///< Seconds into the clip.
        VoiceSettings settings;        ///< As the device knows them.
        std::optional<VoiceId> voice;  ///< Begun at the end of the frame, when the settings are final.
    };

    void OnEnable() override;
    void OnDisable() override;

    bool CanPlay() const { return IsEnabled() && Object().IsActive(); }
    bool HasPlayback() const { return own || !oneShots.empty(); }
    VoiceSettings Settings() const;
    void Step(float seconds);
    /// Returns whether the playback has reached its end.
    static bool Advance(Playback& playback, const VoiceSettings& wanted, float seconds);
    void AdvanceOneShots(float seconds);
    void StopOwn();

    std::optional<Playback> own;
    std::vector<Playback> oneShots;
    bool paused = false;
};

}  // namespace engine
