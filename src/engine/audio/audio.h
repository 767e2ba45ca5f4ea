#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/base/service.h"

namespace engine {

/// Carries what the audio sources play to a device.
class Audio : public Service<Audio> {
public:
    explicit Audio(bool silent);

    static AudioDevice& Device() { return *Get().device; }
    /// For listening in. Call it before anything plays.
    static void UseDevice(std::unique_ptr<AudioDevice> replacement) { Get().device = std::move(replacement); }

    /// At the end of a frame.
    void Step(float realSeconds);

private:
    std::unique_ptr<AudioDevice> device;
};

}  // namespace engine
