/*
 * Gives a smear a random look and removes it once, either at once or after a short fade. Both ways
 * end in Vanish, which leaves the removal to the panel if there is one.
 */
#include "restaurant/dishwashing/sponge/dirt_spot.h"

#include "engine/ui/image.h"
#include "restaurant/dishwashing/sponge/dish_washing_ui.h"

namespace game {
namespace {

Color RandomBrown() {
    return {Random::Range(0.3f, 0.5f), Random::Range(0.2f, 0.35f), Random::Range(0.1f, 0.25f), 0.9f};
}

}  // namespace

void DirtSpot::Initialize(DishWashingUI* ui) {
    parentUI = ui;
    isCleaned = false;
    if (!dirtImage) dirtImage = GetComponent<Image>();
    if (randomRotation) Object().SetLocalRotation(Random::Range(0.f, 360.f));
    if (randomScale) Object().SetLocalScale(Random::Range(minScale, maxScale));
    if (dirtImage) dirtImage->SetColor(RandomBrown());
}

void DirtSpot::Clean() {
    // The exchange sets the flag and returns its old value, so a second call, even during a fade,
    // does nothing.
    if (!std::exchange(isCleaned, true)) Vanish();
}

void DirtSpot::CleanWithFade() {
    if (!std::exchange(isCleaned, true)) StartRoutine(FadeAway());
}

Routine DirtSpot::FadeAway() {
    // The starting alpha is kept so that each step scales the same value: 0.9 becomes 0.45 at half
    // time.
    const float alpha = dirtImage ? dirtImage->Alpha() : 0;
    const auto step = [&](float t) {
        if (dirtImage) dirtImage->SetAlpha(alpha * (1 - t));
        Object().SetLocalScale(Object().LocalScale() * (1 - t / 2));
    };
    co_await Animate(fadeOutDuration, Ease::Linear, step, Clock::Real);
    Vanish();
}

void DirtSpot::Vanish() {
    parentUI ? parentUI->OnDirtSpotCleaned(*this) : Object().Destroy();
}

}  // namespace game
