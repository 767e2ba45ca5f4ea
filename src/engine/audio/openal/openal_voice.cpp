/*
 * Wraps an OpenAL source and its low-pass filter as one voice. An effect plays from a shared,
 * fully decoded buffer, while music cycles a fixed set of small buffers: filled from the file,
 * queued, played, unqueued and filled again. Updating must come often enough to refill them before
 * the queue runs dry.
 */
#include "engine/audio/openal/openal_voice.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/efx.h>

namespace engine {
namespace {

/// With twelve buffers, over two seconds are queued: the music plays on through a scene load.
constexpr int STREAM_BUFFER_FRAMES = 8192;

void Upload(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // OpenAL copies the samples, so the file may reuse its memory on the next read.
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

/// OpenAL's low-pass is set by its gain at 5 kHz. This is the gain there of a two-pole filter with the given cutoff.
float GainAtReference(float cutoff) {
    constexpr float REFERENCE_FREQUENCY = 5000;
    // A cutoff of 5000 gives 1/sqrt(2), about 0.71; 2500 gives 1/sqrt(17), about 0.24.
    return cutoff >= OPEN_CUTOFF ? 1 : 1 / std::sqrt(1 + std::pow(REFERENCE_FREQUENCY / cutoff, 4.f));
}

}  // namespace

OpenAlBuffer::OpenAlBuffer(const AudioClip& clip) {
    SoundFile file(clip.path);
    alGenBuffers(1, &id);
    Upload(id, file, file.Read(file.FrameCount()));
}

OpenAlBuffer::~OpenAlBuffer() {
    alDeleteBuffers(1, &id);
}

OpenAlVoice::OpenAlVoice(const VoiceSettings& initial) : settings(initial) {
    alGenSources(1, &source);
    // Positions count from the listener, so panning does not depend on where the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

OpenAlVoice::OpenAlVoice(const OpenAlBuffer& buffer, const VoiceSettings& initial) : OpenAlVoice(initial) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.Id()));
    ApplySettings();
    alSourcePlay(source);
}

OpenAlVoice::OpenAlVoice(SoundFile file, const VoiceSettings& initial) : OpenAlVoice(initial) {
    stream = std::move(file);
    alGenBuffers(STREAM_BUFFER_COUNT, streamBuffers.data());
    // A short file that does not loop runs out early, and the buffers left over never join the
    // queue.
    for (const ALuint buffer : streamBuffers) QueueNextStretch(buffer);
    ApplySettings();
    alSourcePlay(source);
}

OpenAlVoice::~OpenAlVoice() {
    // The source goes first, because OpenAL refuses to delete buffers still attached to one.
    alDeleteSources(1, &source);
    alDeleteFilters(1, &filter);
    if (stream) alDeleteBuffers(STREAM_BUFFER_COUNT, streamBuffers.data());
}

void OpenAlVoice::Change(const VoiceSettings& wanted) {
    settings = wanted;
    ApplySettings();
    if (settings.paused) {
        alSourcePause(source);
    } else if (Query(AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(source);
    }
}

bool OpenAlVoice::Update() {
    const ALint state = Query(AL_SOURCE_STATE);
    const bool alive = state == AL_PLAYING || state == AL_PAUSED;
    if (!stream) return alive;

    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        QueueNextStretch(buffer);
    }
    // The file is used up and its last buffer has been played.
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    // The source stopped because it ran dry; now that it has buffers again, it carries on.
    if (!alive && !settings.paused) alSourcePlay(source);
    return true;
}

ALint OpenAlVoice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void OpenAlVoice::ApplySettings() {
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    // Places the sound on a half circle of radius 1, so panning does not alter its distance: a pan
    // of 0.6 gives x 0.6 and z -0.8. The pan must lie within -1 to 1 for the root to exist.
    alSource3f(source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));
    // A looping source would repeat its queue and never release a buffer, so streams loop by
    // rewinding the file instead.
    alSourcei(source, AL_LOOPING, settings.loop && !stream);
    alFilterf(filter, AL_LOWPASS_GAINHF, GainAtReference(settings.cutoff));
    // Attaching copies the filter's values, so it must be attached anew after each change.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
}

void OpenAlVoice::QueueNextStretch(ALuint buffer) {
    auto samples = stream->Read(STREAM_BUFFER_FRAMES);
    // Reads once more after rewinding, not in a loop, so a file that yields nothing cannot hang
    // the frame.
    if (samples.empty() && settings.loop) {
        stream->Rewind();
        samples = stream->Read(STREAM_BUFFER_FRAMES);
    }
    if (samples.empty()) return;
    Upload(buffer, *stream, samples);
    alSourceQueueBuffers(source, 1, &buffer);
}

}  // namespace engine
