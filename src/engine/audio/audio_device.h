#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

/// A low-pass cutoff, in hertz, that lets everything through.
inline constexpr float OPEN_CUTOFF = 22000;

struct VoiceSettings {
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;
    float pan = 0;               ///< -1 is left, 1 is right.
    float cutoff = OPEN_CUTOFF;  ///< Hertz.
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One playing of one clip. Never reused, and harmless to use after the voice has ended.
enum class VoiceId : std::uint32_t { None };

/// Turns sound commands into sound. Nothing is read back, so the game runs the same whichever device listens.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Once a frame: feeds the streams and frees the voices that have ended.
    virtual void Update() = 0;
};

}  // namespace engine
