#pragma once

#include "common/core/prelude.h"

namespace game {

/// Makes the text on its object rise, fade and remove itself. It works in the world and on a canvas, and stands still
/// while the game is paused.
class FloatingTextAnimation : public Component {
public:
    /// `floatY` is in world units for a world text, in canvas units for a label. The colour's alpha is ignored.
    void Initialize(float duration, float floatY, Color color);

protected:
    virtual Clock AnimationClock() const { return Clock::Game; }

private:
    Routine RiseAndFade(float duration, float floatY, Color baseColor);
};

/// The same motion in real time, for notices that keep moving during a pause.
class DemoFloatingTextUI : public FloatingTextAnimation {
private:
    Clock AnimationClock() const override { return Clock::Real; }
};

}  // namespace game
