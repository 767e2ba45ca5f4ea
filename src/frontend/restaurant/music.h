#pragma once

#include "core/base/singletons.h"

namespace game {

/// The scene's music.
class Music : public Component, public StaticInstance<Music> {
public:
    /// Muffles the music for the pause, and clears it again.
    void OnPaused();
    void OnResumed();
};

}  // namespace game
