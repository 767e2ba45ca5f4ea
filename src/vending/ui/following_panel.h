#pragma once

#include "common/core/prelude.h"
#include "common/core/widgets/screen_element.h"
#include "engine/graphics/screen.h"

namespace game::vending {

/// A panel that floats beside something in the world, on the side of it where the screen has more room.
class FollowingPanel : public ScreenElement {
public:
    Vec3 baseOffset{8.5f, 5, 0};  ///< World units; x changes sign with the side.
    /// Screen pixels that the panel and its parts stay within.
    Rect room = Screen::FRAME;

    void FollowTarget(GameObject* target);

private:
    void OnLateUpdate() override { Place(); }
    void Place();

    Ref<GameObject> followTarget;
};

}  // namespace game::vending
