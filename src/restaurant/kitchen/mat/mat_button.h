#pragma once

#include "common/core/prelude.h"

namespace game {

/// One of the two buttons beside the mat. The mat decides when it is lit and what a press does.
class MatButton : public Component {
public:
    Color activeColor = colors::WHITE;
    Color inactiveColor{0.3f, 0.3f, 0.3f, 0.4f};
    SpritePtr pressedSprite;  ///< Without one a press takes no time.
    float pressDuration = 0.12f;
    bool hidesColliderWhenDark = false;

    bool IsLit() const { return lit; }
    void SetLit(bool isLit);
    /// Lit, and the primary button went down on it in this frame.
    bool WasClicked() const;
    Routine ShowPress();

private:
    void OnCreate() override;
    void Repaint();

    bool lit = false;
    bool pressed = false;
    SpritePtr normalSprite;
};

}  // namespace game
