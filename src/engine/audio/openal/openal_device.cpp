/*
 * Plays clips through OpenAL, with one mixer serving both the speakers and a loopback that renders
 * into memory. Starting a clip creates a voice under a fresh id, and the yearly cost of decoding
 * an effect is paid once, as its buffer is kept for later voices. Updating feeds the voices and
 * drops the ended ones. Connection, buffers and voices depend on each other in that order.
 */
#include "engine/audio/openal/openal_device.h"

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/null/null_device.h"
#include "engine/audio/openal/openal_voice.h"

namespace engine {
namespace {

/// An open device with its context made current.
class Connection {
public:
    // If the device did not open, the context stays null too, which is how the mixer knows it is
    // not open.
    Connection(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        // A context must not be current when it is destroyed, but another connection's current
        // context is left alone. The device closes last, once its context is gone.
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* const device;
    ALCcontext* const context;
};

// `Interface` is the device type to implement, so the loopback can add its mixing method to the
// same voice handling.
template <class Interface>
class Mixer : public Interface {
public:
    Mixer(ALCdevice* device, const ALCint* attributes) : connection(device, attributes) {}

    bool IsOpen() const { return connection.context != nullptr; }

    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override {
        // Counting up first makes the first id 1 and leaves 0 to `VoiceId::None`.
        const VoiceId id{++voicesStarted};
        if (clip.streamed) {
            voices.try_emplace(id, SoundFile(clip.path), settings);
        } else {
            // Keyed by the clip's address, which is stable for the program's life. The file is
            // decoded only if the key is new.
            voices.try_emplace(id, buffers.try_emplace(&clip, clip).first->second, settings);
        }
        return id;
    }

    void Change(VoiceId voice, const VoiceSettings& settings) override {
        // The voice may already have been freed by `Update` while its source still counts time, so
        // an unknown id is ignored.
        if (const auto found = voices.find(voice); found != voices.end()) found->second.Change(settings);
    }

    void Stop(VoiceId voice) override { voices.erase(voice); }

    void Update() override {
        for (auto voice = voices.begin(); voice != voices.end();) {
            voice = voice->second.Update() ? std::next(voice) : voices.erase(voice);
        }
    }

protected:
    // Declared before the maps and so destroyed after them: deleting sources and buffers needs the
    // context.
    Connection connection;

private:
    std::map<Clip, OpenAlBuffer> buffers;
    std::map<VoiceId, OpenAlVoice> voices;  ///< After the buffers, which must outlive them.
    std::uint32_t voicesStarted = 0;
};

class Loopback final : public Mixer<LoopbackAudioDevice> {
public:
    using Mixer::Mixer;

    std::vector<Frame> Mix(float seconds) override {
        // Half a second gives 22050 frames. `Frame` holds two floats, matching the stereo float
        // format the loopback was opened with.
        std::vector<Frame> frames(static_cast<std::size_t>(seconds * SAMPLE_RATE));
        alcRenderSamplesSOFT(connection.device, frames.data(), static_cast<ALCsizei>(frames.size()));
        return frames;
    }
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
    // Pairs of attribute and value, ended by 0. This one asks for no HRTF processing.
    constexpr ALCint plainStereo[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto speakers = std::make_unique<Mixer<AudioDevice>>(alcOpenDevice(nullptr), plainStereo);
    if (speakers->IsOpen()) return speakers;
    // The mixer that failed to open is destroyed on return, closing the device if only its context
    // failed.
    return std::make_unique<NullAudioDevice>();
}

std::unique_ptr<LoopbackAudioDevice> OpenLoopback() {
    constexpr ALCint stereoFloats[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       LoopbackAudioDevice::SAMPLE_RATE,
                                       0};
    auto loopback = std::make_unique<Loopback>(alcLoopbackOpenDeviceSOFT(nullptr), stereoFloats);
    return loopback->IsOpen() ? std::move(loopback) : nullptr;
}

}  // namespace engine
