/*
 * Steps the sources that hold a playback, then updates the device, so voices begun this frame
 * exist before streams are fed and ended voices freed.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/null/null_device.h"
#include "engine/audio/openal/openal_device.h"
#include "engine/scene/search.h"

namespace engine {

Audio::Audio(bool silent) : device(silent ? std::make_unique<NullAudioDevice>() : OpenSpeakers()) {}

void Audio::Step(float realSeconds) {
    ForEach<AudioSource>([realSeconds](AudioSource& source) {
        if (source.HasPlayback()) source.Step(realSeconds);
    });
    device->Update();
}

}  // namespace engine
