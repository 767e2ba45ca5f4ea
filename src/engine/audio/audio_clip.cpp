/*
 * Describes each sound once, on its first request, and hands out a pointer to the stored entry
 * from then on.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <map>

#include "engine/audio/sound_file.h"
#include "engine/base/assets.h"
#include "engine/base/startup_error.h"

namespace engine {
namespace {

AudioClip Describe(const std::string& name) {
    const std::string effect = AssetPath("audio/" + name + ".wav");
    const std::string music = AssetPath("audio/" + name + ".ogg");
    // An .ogg wins over a .wav of the same name, and that choice alone marks the clip as streamed.
    const bool streamed = std::filesystem::exists(music);
    if (!streamed && !std::filesystem::exists(effect)) throw StartupError(effect + ": no such sound");

    const std::string& path = streamed ? music : effect;
    const SoundFile file(path);
    // 88200 frames at 44100 a second make 2 seconds.
    return {name, path, static_cast<float>(file.FrameCount()) / static_cast<float>(file.SampleRate()), streamed};
}

}  // namespace

Clip Sound(std::string_view name) {
    // Map entries never move, so pointers already handed out survive later insertions.
    static std::map<std::string, AudioClip, std::less<>> clips;
    auto found = clips.find(name);
    if (found == clips.end()) found = clips.emplace(name, Describe(std::string(name))).first;
    return &found->second;
}

}  // namespace engine
