#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "engine/audio/audio_device.h"

namespace playtest {

/// Stands in for the sound card and writes down what the game asks it to play, one line an event, with the seconds of
/// real time since the start:
///
///     12.350 start 7 common/click volume 0.250 pitch 1.07 pan 0.00
///     12.400 change 7 volume 0.125
///     13.000 stop 7
///
/// A voice that is not looped ends by itself after its clip's length at its pitch. When it is destroyed, the log ends
/// with each clip's starts and the most of its voices heard at once, then the most voices of all heard at once.
class SoundLog final : public engine::AudioDevice {
public:
    explicit SoundLog(std::ostream& output) : output(output) {}
    ~SoundLog() override;

    engine::VoiceId Start(const engine::AudioClip& clip, const engine::VoiceSettings& settings) override;
    void Change(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void Stop(engine::VoiceId voice) override;
    void Update() override;

private:
    struct Voice {
        const engine::AudioClip* clip;
        engine::VoiceSettings settings;
        double end;  ///< When it falls silent by itself; never for a loop.
    };
    struct Tally {
        int starts = 0;
        int mostAtOnce = 0;
    };

    double Now() const;
    void Expire();
    void Count();

    std::ostream& output;
    std::map<engine::VoiceId, Voice> voices;
    std::map<std::string, Tally> tallies;
    std::uint32_t started = 0;
    std::size_t mostAtOnce = 0;
    double mostAtOnceAt = 0;
};

}  // namespace playtest
