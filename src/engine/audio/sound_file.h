#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine {

/// An open sound file, decoded to 16-bit samples as it is read.
class SoundFile {
public:
    /// Throws `StartupError` if the file is not mono or stereo sound.
    explicit SoundFile(const std::string& path);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t FrameCount() const { return frameCount; }

    void Rewind();

    /// Reads up to `frames` frames, interleaved, valid until the next read. Empty at the end of the file.
    std::span<const std::int16_t> Read(std::int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frameCount = 0;
    std::vector<std::int16_t> samples;
};

}  // namespace engine
