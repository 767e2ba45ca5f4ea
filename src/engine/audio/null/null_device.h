#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

/// Stands in where there is no sound card, or nobody to listen.
class NullAudioDevice final : public AudioDevice {
public:
    VoiceId Start(const AudioClip&, const VoiceSettings&) override { return VoiceId::None; }
    void Change(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}
    void Update() override {}
};

}  // namespace engine
