#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

/// The system's sound output, or the null device if there is none.
std::unique_ptr<AudioDevice> OpenSpeakers();

/// The same mixer as the speakers', heard through a buffer.
class LoopbackAudioDevice : public AudioDevice {
public:
    static constexpr int SAMPLE_RATE = 44100;

    struct Frame {
        float left = 0;
        float right = 0;
    };

    /// Mixes the next stretch of sound.
    virtual std::vector<Frame> Mix(float seconds) = 0;
};

/// Null if the OpenAL library cannot mix into a buffer.
std::unique_ptr<LoopbackAudioDevice> OpenLoopback();

}  // namespace engine
