#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/openal/openal_device.h"

namespace playtest {

/// Stands in for the sound card and writes down what the game asks it to play, one line an event, with the seconds of
/// real time since the start:
///
///     12.350 start 7 common/sizzle_loop volume 0.250 pitch 1.07 pan 0.00 loop
///     12.400 change 7 volume 0.125 pitch 1.07 pan 0.00 loop paused
///     13.000 stop 7
///
/// A voice that is not looped ends by itself after its clip's length at its pitch. When it is destroyed, the log ends
/// with each clip's starts and the most of its voices heard at once, then the most voices of all heard at once.
///
/// Given an ear, it also mixes the voices as a sound card would, a frame's time at each update, and writes the mix to a
/// stereo WAV file of 32-bit floats, so that what a player would hear can be measured.
class SoundLog final : public engine::AudioDevice {
public:
    explicit SoundLog(std::ostream& output) : output(output) {}
    ~SoundLog() override;

    void RecordMix(std::unique_ptr<engine::LoopbackAudioDevice> ear, const std::string& path);

    engine::VoiceId Start(const engine::AudioClip& clip, const engine::VoiceSettings& settings) override;
    void Change(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void Stop(engine::VoiceId voice) override;
    void Update() override;

private:
    struct Voice {
        const engine::AudioClip* clip;
        engine::VoiceSettings settings;
        double end;           ///< When it falls silent by itself; never for a loop.
        std::string written;  ///< Its settings as last written down.
    };
    struct Tally {
        int starts = 0;
        int mostAtOnce = 0;
    };

    double Now() const;
    void Expire();
    void Count();
    void Listen();

    std::ostream& output;
    std::map<engine::VoiceId, Voice> voices;
    std::map<std::string, Tally> tallies;
    std::uint32_t started = 0;
    std::size_t mostAtOnce = 0;
    double mostAtOnceAt = 0;

    std::unique_ptr<engine::LoopbackAudioDevice> ear;
    std::map<engine::VoiceId, engine::VoiceId> heard;  ///< The ear's voice for each of ours.
    std::ofstream mix;
    std::uint32_t framesMixed = 0;
    double framesOwed = 0;
};

}  // namespace playtest
