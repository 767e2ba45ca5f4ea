#include "restaurant/stations/frying/frying_progress_bar.h"

#include "common/core/world/world_bar.h"
#include "engine/graphics/sprite.h"
#include "restaurant/stations/frying/frying_zones.h"

namespace game {

void FryingProgressBar::OnCreate() {
    if (!backgroundSprite || !fillSprite) {
        return Log::Warning("FryingProgressBar: Background ve Fill sprite'ları atanmalı!");
    }
    bar = WorldBar::Create(Object().Parent(), "FryingProgressBarCanvas",
                           {.background = backgroundSprite,
                            .fill = fillSprite,
                            .marker = showIndicator ? indicatorSprite : nullptr,
                            .backgroundColor = backgroundColor,
                            .markerColor = indicatorColor,
                            .unitsPerPixel = barScale / backgroundSprite->pixelsPerUnit,
                            .sortingOrder = sortingOrder});
}

void FryingProgressBar::Show() {
    if (bar) bar->Show();
    SetProgress(0);
}

void FryingProgressBar::Hide() {
    if (bar) bar->Hide();
}

bool FryingProgressBar::IsVisible() const {
    return bar && bar->IsShown();
}

float FryingProgressBar::Progress() const {
    return bar ? bar->Progress() : 0;
}

void FryingProgressBar::SetProgress(float progress) {
    if (!bar) return;
    bar->SetProgress(progress);
    bar->SetFillColor(GetColorForProgress(progress));
    bar->SetPosition(Position() + offset);
}

void FryingProgressBar::SetZones(float yellowEnd, float greenEnd) {
    yellowZoneEnd = Clamp01(yellowEnd);
    greenZoneEnd = Clamp01(greenEnd);
}

Color FryingProgressBar::GetColorForProgress(float progress) const {
    return std::array{yellowColor, greenColor, redColor}[ToIndex(ZoneAt(progress, yellowZoneEnd, greenZoneEnd))];
}

}  // namespace game
