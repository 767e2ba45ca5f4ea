#pragma once

#include "common/core/prelude.h"

namespace game {

/// The loading page that a program opens on, in a scene of its own: once a window has shown it, it loads the game's
/// first scene, which opens behind a page drawn the same (`LoadingCover`), so that the frame that builds and starts
/// that scene stands behind a page already on the screen rather than the black of a window just opened. A window that
/// shows nothing, as one minimised, holds it back a second at the most.
class LoadingStart : public Component {
public:
    /// Seconds of real time.
    static constexpr float LONGEST_WAIT = 1;

    std::string scene;  ///< What it loads.

private:
    void OnStart() override;
    void OnUpdate() override;

    float since = 0;
    bool isLoading = false;
};

}  // namespace game
