#pragma once

#include "common/core/prelude.h"

namespace game {

/// A button on a basin or a tank. It acts as soon as its collider is pressed, and looks pushed in while it is held,
/// and for a moment at least, even when what it started switches it off at once.
class PushButton : public Component {
public:
    SpritePtr pressedSprite;     ///< Replaces its picture while it is held; none keeps the picture.
    float shortestPress = 0.2f;  ///< Seconds of real time.
    Event<> OnPressed;

    void OnPointerDown() override;
    void OnPointerUp() override { isHeld = false; }
    void OnPointerExit() override { isHeld = false; }

private:
    void OnUpdate() override;

    SpritePtr restingSprite;
    float pressedAt = 0;
    bool isHeld = false;
};

}  // namespace game
