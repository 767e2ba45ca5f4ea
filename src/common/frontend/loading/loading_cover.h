#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/cover.h"

namespace game {

/// The loading page that a scene opens behind, as the menu or the page that loaded it showed it, so that the scene
/// shows whole and at once rather than the page standing still on the screen while the scene's textures reach the
/// graphics card. It goes as soon as what lies beneath it is there, or after a second at the most.
class LoadingCover : public Component {
public:
    /// Seconds of real time.
    static constexpr float LONGEST_WAIT = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<engine::Cover> cover;
    float since = 0;
};

}  // namespace game
