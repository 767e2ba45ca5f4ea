/*
 * Keeps a table of the voices that are playing and writes a line for each start, visible change
 * and stop. Start, Change and Stop also pass the call to the ear, if there is one, through the map
 * from our voice to its own. Update moves the clock side along: it holds back paused voices, drops
 * those that have ended and mixes the frame's sound. The destructor writes the totals and
 * completes the WAV header, so the output stream must outlive the log.
 */
#include "driver/sound_log.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/time/time.h"

namespace playtest {
namespace {

using namespace engine;

// Infinity stays later than any time, even after a pause has been added to it.
constexpr double NEVER = std::numeric_limits<double>::infinity();

std::string Describe(const VoiceSettings& settings) {
    return Format("volume {0:F3} pitch {1:F2} pan {2:F2}", settings.volume, settings.pitch, settings.pan) +
           (settings.cutoff < OPEN_CUTOFF ? Format(" cutoff {0:F0}", settings.cutoff) : "") +
           (settings.loop ? " loop" : "") + (settings.paused ? " paused" : "");
}

constexpr std::uint16_t FLOATS = 3;  ///< The WAV format tag.
constexpr std::uint16_t CHANNELS = 2;
constexpr std::uint32_t HEADER_SIZE = 46;

// The argument's type sets the width of the field, hence the explicit 16 and 32 bit types below.
// The bytes go out in the machine's order, which has to be little-endian for WAV.
template <class Number>
void Put(std::ostream& file, Number number) {
    file.write(reinterpret_cast<const char*>(&number), sizeof number);
}

void WriteHeader(std::ostream& file, std::uint32_t frames) {
    constexpr std::uint32_t rate = LoopbackAudioDevice::SAMPLE_RATE;
    constexpr std::uint16_t frameSize = CHANNELS * sizeof(float);
    const std::uint32_t dataSize = frames * frameSize;
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: with no frames it is 38, with 100 frames of
    // 8 bytes it is 838.
    Put(file, HEADER_SIZE - 8 + dataSize);
    file.write("WAVEfmt ", 8);
    Put(file, std::uint32_t{18});
    Put(file, FLOATS);
    Put(file, CHANNELS);
    Put(file, rate);
    Put(file, rate * frameSize);
    Put(file, frameSize);
    Put(file, std::uint16_t{8 * sizeof(float)});
    Put(file, std::uint16_t{0});  // No extension.
    file.write("data", 4);
    Put(file, dataSize);
}

}  // namespace

void SoundLog::RecordMix(std::unique_ptr<LoopbackAudioDevice> loopback, const std::string& path) {
    ear = std::move(loopback);
    mix.open(path, std::ios::binary);
    // Holds the header's place until the length is known; the destructor writes over it with one
    // of the same size.
    WriteHeader(mix, 0);
}

SoundLog::~SoundLog() {
    if (mix.is_open()) {
        mix.seekp(0);
        WriteHeader(mix, framesMixed);
    }
    output << "# clip\tstarts\tmost at once\n";
    for (const auto& [name, tally] : tallies) output << Format("{0}\t{1}\t{2}\n", name, tally.starts, tally.mostAtOnce);
    output << Format("# most voices at once: {0} at {1:F3}\n", mostAtOnce, mostAtOnceAt);
}

double SoundLog::Now() const {
    return Time::PreciseNow(Clock::Real);
}

VoiceId SoundLog::Start(const AudioClip& clip, const VoiceSettings& settings) {
    // Voices that have already ended must go first, or Count would take them for simultaneous
    // ones.
    Expire();
    const VoiceId id{++started};
    // A clip of 3 seconds at pitch 1.5 ends after 2.
    const double end = settings.loop ? NEVER : Now() + clip.length / settings.pitch;
    const Voice& voice = voices.try_emplace(id, Voice{&clip, settings, end, Describe(settings)}).first->second;
    if (ear) heard[id] = ear->Start(clip, settings);
    output << Format("{0:F3} start {1} {2} ", Now(), started, clip.name) << voice.written << '\n';
    Count();
    ++tallies[clip.name].starts;
    return id;
}

void SoundLog::Change(VoiceId voice, const VoiceSettings& settings) {
    if (const auto found = heard.find(voice); found != heard.end()) ear->Change(found->second, settings);
    const auto found = voices.find(voice);
    if (found == voices.end()) return;
    Voice& changed = found->second;
    if (settings.loop != changed.settings.loop) changed.end = settings.loop ? NEVER : Now() + changed.clip->length;
    changed.settings = settings;
    // A change too small for the log's digits goes unwritten.
    std::string description = Describe(settings);
    // Compared with what was last written, not last set, so a slow fade still shows: from 0.2500,
    // steps to 0.2502 and 0.2504 are silent, and 0.2506 is written as 0.251.
    if (description == changed.written) return;
    output << Format("{0:F3} change {1} ", Now(), static_cast<std::uint32_t>(voice)) << description << '\n';
    changed.written = std::move(description);
}

void SoundLog::Stop(VoiceId voice) {
    if (const auto found = heard.find(voice); found != heard.end()) {
        ear->Stop(found->second);
        heard.erase(found);
    }
    // A voice that has ended by itself is no longer in the map and gets no stop line.
    if (voices.erase(voice)) output << Format("{0:F3} stop {1}\n", Now(), static_cast<std::uint32_t>(voice));
}

void SoundLog::Update() {
    for (auto& [id, voice] : voices) {
        // Before Expire, so that a paused voice does not run out while it is silent.
        if (voice.settings.paused) voice.end += Time::RealDelta();
    }
    Expire();
    if (ear) Listen();
}

void SoundLog::Listen() {
    ear->Update();
    framesOwed += Time::RealDelta() * LoopbackAudioDevice::SAMPLE_RATE;
    const double frames = std::floor(framesOwed);
    // The fraction is carried over, so the mix keeps pace with real time: 735.6 owed gives 735 now
    // and leaves 0.6 for the next update.
    framesOwed -= frames;
    if (frames < 1) return;
    // The half frame keeps the length clear of the whole number, where rounding to float could
    // fall just short.
    const auto sound = ear->Mix(static_cast<float>((frames + 0.5) / LoopbackAudioDevice::SAMPLE_RATE));
    mix.write(reinterpret_cast<const char*>(sound.data()),
              static_cast<std::streamsize>(sound.size() * sizeof sound[0]));
    framesMixed += static_cast<std::uint32_t>(sound.size());
}

void SoundLog::Expire() {
    std::erase_if(voices, [this, now = Now()](const auto& voice) {
        if (voice.second.end > now) return false;
        heard.erase(voice.first);
        return true;
    });
}

void SoundLog::Count() {
    // Strictly more, so the time noted is that of the first peak.
    if (voices.size() > mostAtOnce) {
        mostAtOnce = voices.size();
        mostAtOnceAt = Now();
    }
    // Ids only grow, so the last voice in the map is the one Start has just added.
    const Clip clip = std::prev(voices.end())->second.clip;
    const int same = static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [clip](const auto& voice) { return voice.second.clip == clip; }));
    Tally& tally = tallies[clip->name];
    tally.mostAtOnce = std::max(tally.mostAtOnce, same);
}

}  // namespace playtest
