#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/time/time.h"

namespace engine {

/// Stands in for the sound card and keeps what the game hands it: each voice's clip, its settings as last changed, and
/// the game time at which it began. Voices begun before it was put in are not known, and changes to them are ignored.
class SoundRecord final : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        VoiceSettings settings;
        float begun = 0;
        bool stopped = false;
    };

    /// Puts one in place of the engine's device, which owns it.
    static SoundRecord& Listen() {
        auto record = std::make_unique<SoundRecord>();
        SoundRecord& kept = *record;
        Audio::UseDevice(std::move(record));
        return kept;
    }

    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override {
        voices.push_back({clip.name, settings, Time::Now()});
        return static_cast<VoiceId>(voices.size());
    }
    void Change(VoiceId voice, const VoiceSettings& settings) override {
        if (Voice* known = Find(voice)) known->settings = settings;
    }
    void Stop(VoiceId voice) override {
        if (Voice* known = Find(voice)) known->stopped = true;
    }
    void Update() override {}

    /// Those of the clip begun at or after that time, in the order begun.
    std::vector<Voice> Begun(const std::string& clip, float since = 0) const {
        std::vector<Voice> found;
        for (const Voice& voice : voices) {
            if (voice.clip == clip && voice.begun >= since) found.push_back(voice);
        }
        return found;
    }
    /// The volume of the clip's latest voice, as last handed over; 0 if it never began.
    float LatestVolume(const std::string& clip) const {
        const std::vector<Voice> found = Begun(clip);
        return found.empty() ? 0 : found.back().settings.volume;
    }

    std::vector<Voice> voices;

private:
    Voice* Find(VoiceId voice) {
        const auto index = static_cast<std::size_t>(voice);
        return index >= 1 && index <= voices.size() ? &voices[index - 1] : nullptr;
    }
};

}  // namespace engine
