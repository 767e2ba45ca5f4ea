/*
 * Spawns heart sprites at random spots around a centre and animates each in a routine of its own.
 * SpawnHeartsRoutine starts them, pausing in between if a stagger is set, and does not wait for
 * them to end. Each AnimateHeart creates its sprite and destroys it when done.
 */
#include "restaurant/kitchen/bin/heart_burst.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {
namespace {

constexpr int HEART_ORDER = 150;
constexpr float MIN_SPREAD = 0.1f;
// Part of a heart's life spent growing. A life of 0.6 seconds gives 0.21 to grow and 0.39 to
// shrink and fade.
constexpr float GROWING_SHARE = 0.35f;
constexpr float MAX_SPIN = 90;  ///< Degrees a second.

}  // namespace

Routine HeartBurst::SpawnHeartsRoutine(Vec3 center) {
    for (int heart = 0; heart < heartCount; ++heart) {
        const float angle = Random::Range(0.f, 360.f);
        // The lower bound keeps hearts from landing right on the centre.
        const Vec2 offset = Rotated({Random::Range(MIN_SPREAD, heartSpread), 0}, angle);
        const float scale = heartMaxScale * Random::Range(0.5f, 1.f);
        StartRoutine(AnimateHeart(center + Vec3(offset, 0), scale, heartDuration * Random::Range(0.8f, 1.2f)));
        if (heartStagger > 0) co_await Wait(heartStagger);
    }
}

Routine HeartBurst::AnimateHeart(Vec3 position, float maxScale, float duration) {
    const Ref<SpriteRenderer> heart = AddSprite(Object(), "Heart", heartSprite, {}, HEART_ORDER);
    const float spin = Random::Range(-MAX_SPIN, MAX_SPIN);
    co_await Animate(duration, Ease::Linear, [&](float t) {
        if (!heart) return;
        const float grown = Eased(Ease::OutQuad, InverseLerp(0, GROWING_SHARE, t));
        // At t = 0.35 both factors are 1, which is the moment of full size.
        const float left = 1 - Eased(Ease::InQuad, InverseLerp(GROWING_SHARE, 1, t));
        heart->SetPosition(position + Vec3(0, heartRiseAmount * t, 0));
        heart->Object().SetLocalRotation(spin * duration * t);
        heart->Object().SetLocalScale(maxScale * grown * left);
        heart->SetColor(heartColor.WithAlpha(heartColor.a * left));
    });
    if (heart) heart->Object().Destroy();
}

}  // namespace game
