/*
 * Sets the picture's hit threshold once at the start, then tweens the label background to full
 * black on entry and to a lighter shade on exit. Either image may be left unset, and its part is
 * then skipped.
 */
#include "common/core/hover/clickable_button.h"

#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float SHADE_DURATION = 0.25f;
// Applied on exit only; until the first exit the background has the colour its scene gave it.
constexpr Color RESTING_SHADE = colors::BLACK.WithAlpha(0.6f);

}  // namespace

void ClickableButton::OnStart() {
    if (image) image->alphaHitThreshold = alphaThreshold;
}

void ClickableButton::OnUiPointerEnter(const PointerEvent&) {
    if (buttonTextBackground) TweenColor(*buttonTextBackground, colors::BLACK, SHADE_DURATION);
}

void ClickableButton::OnUiPointerExit(const PointerEvent&) {
    if (buttonTextBackground) TweenColor(*buttonTextBackground, RESTING_SHADE, SHADE_DURATION);
}

}  // namespace game
