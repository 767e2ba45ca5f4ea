/*
 * Draws the soap level as three stacked sprites and fades them in and out together. Each Update
 * first steps the flash, then moves the shared alpha, then draws, so the flash phase judges the
 * alpha of the frame before. Hovering and flashing both show the bar.
 */
#include "restaurant/dishwashing/supplies/soap_fill_bar.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {
namespace {

constexpr float BORDER_PER_PADDING = 0.6f;
constexpr float SHORTEST_FADE = 0.01f;

}  // namespace

void SoapFillBar::Build(GameObject& bottle) {
    GameObject& root = bottle.AddChild("SoapFillBar", style.barOffset);
    border = AddSprite(root, "Border", WhiteSprite(), {}, style.barSortingOrder);
    border->size = style.barSize + 2 * BORDER_PER_PADDING * style.barPadding;
    background = AddSprite(root, "Background", WhiteSprite(), {}, style.barSortingOrder + 1);
    background->size = style.barSize;
    fill = AddSprite(root, "Fill", WhiteSprite(), {}, style.barSortingOrder + 2);
    Draw(0);
}

void SoapFillBar::Update(float ratio, bool isHovered) {
    StepFlash(isHovered);
    Fade(isHovered);
    Draw(ratio);
}

void SoapFillBar::StepFlash(bool isHovered) {
    switch (flashPhase) {
        case FlashPhase::None: break;
        case FlashPhase::FadeIn:
            // Refilled on every step of this phase, so the hold is counted from full alpha. A new
            // flash on a visible bar thus restarts the hold.
            flashTimer = style.flashHoldDuration;
            if (barAlpha >= 1) flashPhase = FlashPhase::Hold;
            break;
        case FlashPhase::Hold:
            flashTimer -= Time::Delta();
            // Under the pointer the flash just ends and hovering keeps the bar shown.
            if (flashTimer <= 0) flashPhase = isHovered ? FlashPhase::None : FlashPhase::FadeOut;
            break;
        case FlashPhase::FadeOut:
            if (isHovered || barAlpha <= 0) flashPhase = FlashPhase::None;
            break;
    }
}

void SoapFillBar::Fade(bool isHovered) {
    const bool isShown = isHovered || flashPhase == FlashPhase::FadeIn || flashPhase == FlashPhase::Hold;
    const float duration = flashPhase == FlashPhase::FadeIn    ? style.flashFadeInDuration
                           : flashPhase == FlashPhase::FadeOut ? style.flashFadeOutDuration
                           : isShown                           ? style.hoverFadeInDuration
                                                               : style.hoverFadeOutDuration;
    // The floor on the duration prevents a division by zero. A flash fade of 0.3 seconds moves the
    // alpha by 0.1 in a frame of 0.03 seconds.
    barAlpha = MoveTowards(barAlpha, isShown ? 1.f : 0.f, Time::Delta() / std::max(duration, SHORTEST_FADE));
}

void SoapFillBar::Draw(float ratio) const {
    const Vec2 inside = style.barSize - 2 * style.barPadding;
    fill->size = Vec2(inside.x * ratio, inside.y);
    // Shifting the centre keeps the left edge fixed: at half, an inside width of 1.56 gives a fill
    // of 0.78 centred on -0.39.
    fill->Object().SetLocalPosition({inside.x * (ratio - 1) / 2, 0, 0});

    const Color fade = colors::WHITE.WithAlpha(barAlpha);
    // Multiplying keeps each colour's own alpha in proportion, so 0.9 becomes 0.45 at half fade.
    border->SetColor(style.barBorderColor * fade);
    background->SetColor(style.barBgColor * fade);
    fill->SetColor((ratio <= style.lowThreshold ? style.barLowColor : style.barFillColor) * fade);
}

}  // namespace game
