/*
 * Resizes, shifts and colours the fill from the size and position that Measure stored, so Measure
 * must run before SetShare.
 */
#include "restaurant/customers/display/patience_bar.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {

Color PatienceColor(float share) {
    return share > 0.5f ? Lerp(colors::YELLOW, colors::GREEN, 2 * share - 1)
                        : Lerp(colors::RED, colors::YELLOW, 2 * share);
}

void PatienceBar::Measure() {
    if (!fill) return;
    fullSize = fill->LocalBounds().Size();
    fullPosition = fill->Object().LocalPosition();
}

void PatienceBar::Show(bool show) const {
    SetActive(background, show);
    SetActive(fill, show);
}

void PatienceBar::SetShare(float share) const {
    if (!fill) return;
    const float width = fullSize.x * Clamp01(share);
    fill->size = Vec2(width, fullSize.y);
    // The pivot is in the middle, so a fill cut from 4 to 1 moves left by 1.5 to hold its left end
    // still.
    fill->Object().SetLocalPosition(fullPosition - Vec3((fullSize.x - width) / 2, 0, 0));
    fill->SetColor(PatienceColor(share));
}

}  // namespace game
