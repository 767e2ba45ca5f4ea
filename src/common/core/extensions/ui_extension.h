#pragma once

#include "common/core/prelude.h"

namespace game {

/// Both fades start from a fixed alpha, not the present one, and replace a fade that is still running on the group.
/// The group takes the pointer only from the end of `FadeIn` to the start of `FadeOut`.
void FadeIn(CanvasGroup& target, Action onComplete = {}, bool instant = false);
void FadeOut(CanvasGroup& target, Action onComplete = {}, bool instant = false);

}  // namespace game
