/*
 * Follows the kitchen's selection events and runs the marker as routines: one moves the indicator,
 * another starts a separate Drip at each interval. Activate starts them and Cleanup stops them, on
 * deselection, on the choice of another ingredient and on destruction.
 */
#include "restaurant/kitchen/ingredients/ingredient_drip_effect.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/kitchen_manager.h"

namespace game {
namespace {

constexpr float MARKER_DEPTH = -0.1f;
constexpr float DRIP_SCALE = 0.8f;

}  // namespace

void IngredientDripEffect::OnStart() {
    if (!station) station = GetComponent<IngredientStation>();
    auto* kitchen = KitchenManager::Instance();
    if (!kitchen) return;
    kitchen->OnIngredientSelected.Subscribe(this, [this](const IngredientData* selected) {
        station&& selected == station->ingredientData ? Activate() : Cleanup();
    });
    kitchen->OnIngredientDeselected.Subscribe(this, &IngredientDripEffect::Cleanup);
}

void IngredientDripEffect::Activate() {
    // Selecting the same ingredient again must not start a second pair of routines, whose handles
    // would replace the first.
    if (std::exchange(isActive, true)) return;
    if (topIndicatorSprite) {
        topIndicator =
            AddPicture("DripTopIndicator", topIndicatorSprite, {0, topIndicatorHeight}, sortingOrderOffset + 1)
                .Object();
        floatRoutine = StartRoutine(Bob());
    }
    if (enableDripping && drippingSprite) dripRoutine = StartRoutine(KeepDripping());
}

void IngredientDripEffect::Cleanup() {
    isActive = false;
    dripRoutine.Stop();
    floatRoutine.Stop();
    Destroy(topIndicator);
}

Routine IngredientDripEffect::Bob() {
    // Ends by itself once the indicator is gone. By default the height swings between 1.35 and
    // 1.65.
    while (topIndicator) {
        const float height = topIndicatorHeight + floatAmount * std::sin(Time::Now() * floatSpeed);
        topIndicator->SetLocalPosition({0, height, MARKER_DEPTH});
        co_await NextFrame();
    }
}

Routine IngredientDripEffect::KeepDripping() {
    // Half an interval first: with 0.5 s, drips start at 0.25, 0.75, 1.25 and so on.
    co_await Wait(drippingInterval / 2);
    while (true) {
        // The handle is not kept, so Cleanup has no hold on drips already started.
        StartRoutine(Drip());
        co_await Wait(drippingInterval);
    }
}

Routine IngredientDripEffect::Drip() {
    const Vec3 start{DripX(), drippingStartHeight, MARKER_DEPTH};
    const Ref<SpriteRenderer> drip = AddPicture("Drip", drippingSprite, Vec2(start), sortingOrderOffset);
    drip->Object().SetLocalScale(DRIP_SCALE);
    // By default a fall takes 1.5 / 2 = 0.75 s, longer than the interval, so drips overlap.
    // Squaring t speeds up the fall: at half time the drip is a quarter of the way down and half
    // faded.
    co_await Animate(drippingDistance / drippingSpeed, Ease::Linear, [&](float t) {
        // The drip may be destroyed while the animation waits between frames.
        if (!drip) return;
        drip->Object().SetLocalPosition(WithY(start, start.y - drippingDistance * t * t));
        drip->SetAlpha(1 - t);
    });
    if (drip) drip->Object().Destroy();
}

float IngredientDripEffect::DripX() const {
    switch (dripPosition) {
        case DripPosition::Left: return -dripXRange;
        case DripPosition::Right: return dripXRange;
        case DripPosition::Random: return Random::Range(-dripXRange, dripXRange);
        case DripPosition::Center: break;
    }
    return 0;
}

SpriteRenderer& IngredientDripEffect::AddPicture(std::string name, const SpritePtr& sprite, Vec2 position,
                                                 int orderAboveStation) {
    // Orders are relative to the tub's own sprite: by default drips lie 2 above it and the
    // indicator 3.
    const auto* tub = GetComponent<SpriteRenderer>();
    return AddSprite(Object(), std::move(name), sprite, position, (tub ? tub->sortingOrder : 0) + orderAboveStation);
}

}  // namespace game
