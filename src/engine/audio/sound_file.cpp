/*
 * Decodes through libsndfile into one sample buffer that each read overwrites, moving forward
 * through the file until rewound.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include "engine/base/startup_error.h"

namespace engine {

SoundFile::SoundFile(const std::string& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    // With no open file to ask, libsndfile reports the error of the failed open.
    if (!file) throw StartupError(path + ": " + sf_strerror(nullptr));
    if (info.channels > 2 || info.frames <= 0) throw StartupError(path + ": not mono or stereo sound");
    channels = info.channels;
    sampleRate = info.samplerate;
    frameCount = info.frames;
}

void SoundFile::Rewind() {
    sf_seek(file.get(), 0, SEEK_SET);
}

std::span<const std::int16_t> SoundFile::Read(std::int64_t frames) {
    // A frame holds one sample per channel: 8192 stereo frames need 16384 samples.
    samples.resize(static_cast<std::size_t>(frames * channels));
    const sf_count_t read = sf_readf_short(file.get(), samples.data(), frames);
    // Near the end fewer frames arrive, and the span covers only those.
    return {samples.data(), static_cast<std::size_t>(read * channels)};
}

}  // namespace engine
