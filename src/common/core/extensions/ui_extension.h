#pragma once

#include "common/core/prelude.h"

namespace game {

/// Both fades start from a fixed alpha, not the present one, and replace a fade that is still running on the group.
/// The group's controls answer only from the end of `FadeIn` to the start of `FadeOut`, and it stops presses from
/// reaching what lies behind it until the end of `FadeOut`.
void FadeIn(CanvasGroup& target, Action onComplete = {}, bool instant = false);
void FadeOut(CanvasGroup& target, Action onComplete = {}, bool instant = false);

}  // namespace game
