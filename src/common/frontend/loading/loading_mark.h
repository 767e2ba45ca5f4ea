#pragma once

#include "common/core/prelude.h"

namespace game {

/// The dots under a loading page's words, which swell and brighten one after another, in a wave that never stops, so
/// that a page that stands for a second shows that the game is at work rather than frozen. It runs on real time, on
/// from one scene to the next, as the page that loads a scene gives way to the one that the scene opens behind.
class LoadingMark : public Component {
public:
    /// Seconds of real time for a wave to pass along the dots.
    static constexpr float WAVE = 0.9f;

    std::vector<Ref<Image>> dots;  ///< In the order that the wave passes them.

private:
    void OnStart() override { Show(); }
    void OnUpdate() override { Show(); }
    void Show();
};

}  // namespace game
