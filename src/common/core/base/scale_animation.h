#pragma once

#include "common/core/prelude.h"

namespace game {

/// Grows an object open along one designer curve and shrinks it away along another. Both run from 0 at time 0 to 1 at
/// time 1; closing plays its curve backwards.
class ScaleAnimation {
public:
    Curve startAnimationCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve endAnimationCurve = Curve::EaseInOut(0, 0, 1, 1);

    /// True once closing.
    bool IsDone() const { return itsDone; }
    /// Closes from wherever the opening stands.
    void SetDone(bool done) { itsDone = done; }

protected:
    /// Each does one frame's worth, or nothing when it is not its turn. The last closing step destroys the object.
    void StepOpening(GameObject& object);
    void StepClosing(GameObject& object);

    bool itsDone = false;
    float animTimer = 0;
};

}  // namespace game
