/*
 * Drives one bubble that holds either a plate hint or a tip, with `content` recording which. Show
 * switches to the new content, cancels a pending tip timeout and fades in. Hide acts only if the
 * content it names is still current, so hiding a plate hint cannot close a tip that has replaced
 * it.
 */
#include "restaurant/kitchen/bin/bin_popup.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void BinPopup::OnCreate() {
    if (plateHintCanvasGroup) plateHintCanvasGroup->SetAlpha(0);
    SetActive(plateHintCanvas, false);
}

void BinPopup::ShowPlateHint(PlateTier tier) {
    if (!plateHintCanvas) return;
    Show(Content::PlateHint);
    if (!tierDisplayImage) return;
    const SpritePtr& own = tierSprites[tier];
    tierDisplayImage->SetSprite(own ? own : fallbackTierSprite);
    tierDisplayImage->SetColor(own ? colors::WHITE : TIER_TINTS[tier]);
    // Refines what Show did to the image: a tier with neither its own sprite nor a fallback shows
    // none.
    SetActive(tierDisplayImage, own || fallbackTierSprite);
}

void BinPopup::ShowTip(const std::string& message, float duration) {
    if (!plateHintCanvas) return Log::Warning("[RiniTip] plateHintCanvas atanmamış!");
    if (!tipText) return Log::Warning("[RiniTip] tipText atanmamış! Add a label inside the canvas and assign it.");
    tipText->SetText(message);
    Show(Content::Tip);
    // Must follow Show, which stops tipRoutine and would cancel the new timeout.
    tipRoutine = CallAfter(duration > 0 ? duration : tipDuration, [this] { HideTip(); });
}

void BinPopup::Show(Content newContent) {
    content = newContent;
    tipRoutine.Stop();
    SetActive(plateHintCanvas, true);
    SetActive(tierDisplayImage, IsPlateHintShowing());
    SetActive(tipText, IsTipShowing());
    RestartRoutine(fadeRoutine, FadePopup(true));
}

void BinPopup::Hide(Content expected) {
    if (content != expected) return;
    content = Content::Nothing;
    tipRoutine.Stop();
    RestartRoutine(fadeRoutine, FadePopup(false));
}

Routine BinPopup::FadePopup(bool fadeIn) {
    // Starting from the present alpha lets a fade reversed at 0.4 go on from 0.4 without a jump.
    const float start = plateHintCanvasGroup ? plateHintCanvasGroup->Alpha() : 0;
    co_await Animate(fadeDuration, Ease::Smooth, [&](float t) {
        if (plateHintCanvasGroup) plateHintCanvasGroup->SetAlpha(Lerp(start, fadeIn ? 1 : 0, t));
    });
    SetActive(plateHintCanvas, fadeIn);
}

}  // namespace game
