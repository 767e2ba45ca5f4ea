#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A baked sound file. Effects are held in memory by the device that plays them; music is streamed.
class AudioClip {
public:
    std::string name;  ///< As given to `Sound`.
    std::string path;
    float length = 0;  ///< Seconds.
    bool streamed = false;
};

/// Clips live as long as the program. Null means "no sound", and playing it does nothing.
using Clip = const AudioClip*;

/// The clip baked from assets/audio/<name>, e.g. `Sound("common/click")`. Throws `StartupError` if there is none.
Clip Sound(std::string_view name);

}  // namespace engine
