#pragma once

#include <array>
#include <optional>
#include <span>

#include <AL/al.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"

namespace engine {

/// A whole clip, decoded into an OpenAL buffer.
class OpenAlBuffer {
public:
    explicit OpenAlBuffer(const AudioClip& clip);
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer();

    ALuint Id() const { return id; }

private:
    ALuint id = 0;
};

/// An OpenAL source that plays one clip once, from a buffer or streamed from its file.
class OpenAlVoice {
public:
    OpenAlVoice(const OpenAlBuffer& buffer, const VoiceSettings& initial);
    OpenAlVoice(SoundFile file, const VoiceSettings& initial);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    void Change(const VoiceSettings& wanted);

    /// Keeps a stream fed. False once the voice has ended.
    bool Update();

private:
    static constexpr int STREAM_BUFFER_COUNT = 12;

    explicit OpenAlVoice(const VoiceSettings& initial);

    ALint Query(ALenum property) const;
    void ApplySettings();
    void QueueNextStretch(ALuint buffer);

    ALuint source = 0;
    ALuint filter = 0;
    VoiceSettings settings;
    std::optional<SoundFile> stream;
    std::array<ALuint, STREAM_BUFFER_COUNT> streamBuffers{};
};

}  // namespace engine
