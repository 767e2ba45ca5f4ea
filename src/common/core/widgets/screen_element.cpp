/*
 * Hands showing and hiding to the canvas group's fades, together with the completion callback and
 * the instant flag.
 */
#include "common/core/widgets/screen_element.h"

#include "common/core/extensions/ui_extension.h"

namespace game {

void ScreenElement::Show(Action onComplete, bool isInstant) {
    FadeIn(*canvasGroup, std::move(onComplete), isInstant);
}

void ScreenElement::Hide(Action onComplete, bool isInstant) {
    FadeOut(*canvasGroup, std::move(onComplete), isInstant);
}

}  // namespace game
