#pragma once

#include "common/core/prelude.h"

namespace game {

/// Scales its object with the screen, relative to 1920 x 1080.
class MapFitting : public Component {
public:
    /// By what share the screen is larger than that.
    static float FittingWidth();
    static float FittingHeight();

private:
    void OnStart() override { Object().SetLocalScale({FittingWidth() + 1, FittingHeight() + 1, 1}); }
};

/// Stretches the background sprite on its object sideways across the main camera's view.
class ScreenFitting : public Component {
private:
    void OnStart() override;
};

class SpriteDrawModeResetter : public Component {
public:
    /// Gives the stretched sprite on its object its native size.
    void ResetSize();
};

}  // namespace game
