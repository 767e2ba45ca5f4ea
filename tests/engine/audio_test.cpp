/*
 * Plays synthesised sine tones through a loopback device and judges what the mixer returns by its
 * peak and its frequency, so that nothing has to be heard. The fixture hands the device to Audio
 * and keeps a plain pointer to it. Tone writes a clip to the data folder, Looping plays it, and
 * Listen advances the engine and the mixer frame by frame in turn. The last test runs without that
 * device and follows playback by time alone.
 */
#include "engine/audio/audio.h"

#include <deque>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/openal/openal_device.h"
#include "engine/base/startup_error.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Frames = std::vector<LoopbackAudioDevice::Frame>;
using Side = float LoopbackAudioDevice::Frame::*;

constexpr int RATE = LoopbackAudioDevice::SAMPLE_RATE;
constexpr Side LEFT = &LoopbackAudioDevice::Frame::left;
constexpr Side RIGHT = &LoopbackAudioDevice::Frame::right;
constexpr float SILENCE = 1e-3f;

float Peak(std::span<const LoopbackAudioDevice::Frame> frames, Side side = LEFT) {
    float peak = 0;
    for (const auto& frame : frames) peak = std::max(peak, std::abs(frame.*side));
    return peak;
}

// Counts the upward zero crossings of the left side and divides by the time they took. In 0.2 s a
// 400 Hz tone crosses about 80 times, and one crossing more or less shifts the result by 5 Hz,
// which is why the tests allow 6.
float Frequency(const Frames& frames) {
    float cycles = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) cycles += frames[i - 1].left < 0 && frames[i].left >= 0;
    return cycles * RATE / static_cast<float>(frames.size());
}

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        auto device = OpenLoopback();
        ASSERT_TRUE(device);
        // Taken before the move, after which the local pointer no longer leads to the device.
        ear = device.get();
        Audio::UseDevice(std::move(device));
    }

    /// A second of sine, in the simplest sound format there is: a header and big-endian samples.
    Clip Tone(float hertz, bool streamed = false) {
        const std::string path = Format("{0}/{1}.au", dataFolder.Path(), tones.size());
        std::ofstream file(path, std::ios::binary);
        // Writes the highest byte first: for two bytes the shifts are 8, then 0.
        const auto put = [&file](int value, int bytes) {
            while (bytes-- > 0) file.put(static_cast<char>(value >> 8 * bytes));
        };
        constexpr int HEADER_SIZE = 24, SIXTEEN_BIT = 3, MONO = 1;
        file << ".snd";
        // Five fields of four bytes and the four of the magic make up the 24 of HEADER_SIZE. The
        // data size is 2 * RATE, as each of the RATE samples takes two bytes.
        for (const int field : {HEADER_SIZE, 2 * RATE, SIXTEEN_BIT, RATE, MONO}) put(field, 4);
        // A whole number of hertz completes its last cycle exactly at the end of the second, so a
        // loop has no jump of its own at the join.
        for (int i = 0; i < RATE; ++i) put(RoundToInt(16000 * std::sin(2 * PI * hertz * i / RATE)), 2);
        return &tones.emplace_back(AudioClip{"tone", path, 1, streamed});
    }

    AudioSource& Looping(Clip clip) {
        auto& source = Spawn<AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.Play();
        return source;
    }

    /// What sounds for so long, once the mixer has smoothed over the last change.
    Frames Listen(float seconds = 0.2f) {
        Frames heard;
        // The four frames below zero are stepped and mixed like the rest, but left out of the
        // result.
        for (int frame = -4; frame < RoundToInt(seconds / FRAME); ++frame) {
            Step();
            const Frames mixed = ear->Mix(FRAME);
            if (frame >= 0) heard.insert(heard.end(), mixed.begin(), mixed.end());
        }
        return heard;
    }

    // A deque, because Tone gives out addresses of its elements and adding at the end of a deque
    // leaves those valid. Its size also names the next file.
    std::deque<AudioClip> tones;
    LoopbackAudioDevice* ear = nullptr;
};

TEST_F(AudioTest, PitchVolumeAndPanAreHeardWhilePlaying) {
    AudioSource& source = Looping(Tone(400));
    const Frames plain = Listen();
    EXPECT_NEAR(Frequency(plain), 400, 6);
    EXPECT_NEAR(Peak(plain, LEFT), Peak(plain, RIGHT), 0.01f);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    const Frames changed = Listen();
    EXPECT_NEAR(Frequency(changed), 600, 6);
    EXPECT_NEAR(Peak(changed) / Peak(plain), 0.5f, 0.02f);

    source.pan = 1;
    const Frames panned = Listen();
    EXPECT_GT(Peak(panned, RIGHT), 5 * Peak(panned, LEFT));
}

TEST_F(AudioTest, TheLowPassCutsAtItsCutoff) {
    // Hertz, then the bounds for the share of the peak that remains. The last case lies three
    // octaves above the cutoff: a first-order filter would still pass about 1/8 there, while a
    // second-order one passes about 1/64, within the bound.
    const std::tuple<float, float, float> cases[] = {{100, 0.95f, 1.05f}, {600, 0.6f, 0.8f}, {4800, 0, 0.03f}};
    for (const auto& [hertz, least, most] : cases) {
        AudioSource& source = Looping(Tone(hertz));
        const float open = Peak(Listen());
        source.lowPassCutoff = 600;
        EXPECT_THAT(Peak(Listen()) / open, testing::AllOf(testing::Gt(least), testing::Lt(most))) << hertz << " Hz";
        // Otherwise this loop would sound on into the next case's measurements.
        source.Stop();
    }
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndOutlivesAStall) {
    Looping(Tone(400, true));
    const Frames heard = Listen(4);
    // Samples in one cycle. Each stretch of this length must reach nearly the full peak, so a
    // dropout at one of the joins in four seconds of a one-second clip shows up as a weak stretch.
    constexpr std::size_t CYCLE = RATE / 400;
    const float peak = Peak(heard);
    ASSERT_GT(peak, 0.1f);
    for (std::size_t i = 0; i + CYCLE < heard.size(); i += CYCLE) {
        ASSERT_GT(Peak(std::span(heard).subspan(i, CYCLE)), 0.95f * peak) << "at sample " << i;
    }
    // Five seconds are mixed without a Step, so the engine gets no frame in which to feed the
    // stream.
    ear->Mix(5);
    EXPECT_GT(Peak(Listen()), 0.1f);
}

TEST_F(AudioTest, ResumeGoesOnAfterAPauseButNeverStartsAStoppedSource) {
    AudioSource& source = Looping(Tone(400));
    Listen();
    source.Pause();
    EXPECT_LT(Peak(Listen()), SILENCE);
    source.Resume();
    EXPECT_GT(Peak(Listen()), 0.1f);
    source.Stop();
    source.Resume();
    EXPECT_LT(Peak(Listen()), SILENCE);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndOutliveTheirSourceButItsLoopDoesNot) {
    const Clip tone = Tone(400);
    AudioSource& source = Looping(tone);
    const float single = Peak(Listen());
    source.PlayOneShot(tone, 0.25f);
    source.PlayOneShot(tone, 0.5f);
    source.Object().Destroy();
    // Both shots start together and so add up in phase: 0.25 + 0.5 = 0.75 of the loop's peak. Had
    // the loop survived, the ratio would be near 1.75. After this second the shots have run out,
    // hence the silence below.
    EXPECT_NEAR(Peak(Listen(1)) / single, 0.75f, 0.03f);
    EXPECT_LT(Peak(Listen()), SILENCE);
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, ClipsEndOnTimeWithoutADeviceAndInAPause) {
    Time::SetScale(0);
    auto& source = Spawn<AudioSource>();
    source.clip = Sound("common/pour_loop");
    source.pitch = 2;
    source.Play();
    // Pitch 2 halves the playing time. The two runs stop 0.05 s before and 0.05 s after that end,
    // although the time scale is zero.
    RunFor(source.clip->length / 2 - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(Sound("common/absent"), StartupError);
}

}  // namespace
}  // namespace engine
