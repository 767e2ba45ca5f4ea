#pragma once

#include "common/core/prelude.h"

namespace game {

/// Pops in from nothing, overshooting `endValue` on the way.
Sequence PunchScaleAppear(GameObject& target, Action onComplete = {}, float endValue = 1);
/// Swells from scale 1 and shrinks to nothing.
Sequence PunchScaleDisappear(GameObject& target, Action onComplete = {});
/// One pulse around scale 1.
Sequence PunchScale(GameObject& target, Action onComplete = {});
/// Swells to `largest` in `duration` and shrinks again, until it is killed.
Tween PulseScale(GameObject& target, float duration, float largest = 1.1f);

}  // namespace game
