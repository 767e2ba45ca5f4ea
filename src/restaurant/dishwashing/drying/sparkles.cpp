/*
 * Scatters short-lived stars that share one painted picture. ScatterSparkles() creates them in
 * turn and starts an AnimateSparkle() routine for each on the host, which moves, turns, scales and
 * fades its star and finally destroys it. The scattering ends after its own last pause, without
 * waiting for the stars.
 */
#include "restaurant/dishwashing/drying/sparkles.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {
namespace {

constexpr int SORTING_ORDER = 150;
constexpr float NEAREST = 0.15f;
constexpr float GROWING_SHARE = 0.35f;
constexpr float FASTEST_SPIN = 180;  ///< Degrees a second.

/// A four-armed star with a soft core.
SpritePtr CreateSparkleSprite() {
    constexpr int SIDE = 32;
    constexpr float ARM_LENGTH = 14.4f;
    constexpr float ARM_WIDTH = 2.24f;
    constexpr float CORE_RADIUS = 5.76f;
    constexpr float SOFTNESS = 0.6f;
    const auto falloff = [](float distance, float reach) { return std::max(0.f, 1 - std::abs(distance) / reach); };
    return MakeSprite(PaintBitmap(SIDE, SIDE, [&](int x, int y) {
        const Vec2 d(x - SIDE / 2, y - SIDE / 2);
        const float horizontal = falloff(d.y, ARM_WIDTH) * falloff(d.x, ARM_LENGTH);
        const float vertical = falloff(d.y, ARM_LENGTH) * falloff(d.x, ARM_WIDTH);
        const float glow = falloff(Length(d), CORE_RADIUS);
        // The strongest of the three shapes wins. On an arm's centre line, 7.2 pixels out, that
        // arm gives 0.5 and the others nothing; the exponent lifts this to about 0.66.
        return colors::WHITE.WithAlpha(std::pow(std::max({horizontal, vertical, glow}), SOFTNESS));
    }));
}

SpriteRenderer& MakeSparkle(Vec3 position, Color color, int sortingLayer) {
    static const SpritePtr sprite = CreateSparkleSprite();
    auto& star = GameObject::Create("Sparkle", nullptr, position).AddComponent<SpriteRenderer>();
    star.sprite = sprite;
    star.SetColor(color);
    star.sortingLayer = sortingLayer;
    star.sortingOrder = SORTING_ORDER;
    return star;
}

Routine AnimateSparkle(Ref<SpriteRenderer> star, float maxScale, float duration, float rise) {
    const Vec3 start = star->Position();
    const float alpha = star->Alpha();
    // The angle for the whole life: a star that lasts 0.4 seconds turns by at most 72 degrees
    // either way.
    const float turn = Random::Range(-FASTEST_SPIN, FASTEST_SPIN) * duration;
    // The locals it captures by reference stay valid because this routine's frame lives on while
    // Animate() is awaited.
    const auto pose = [&](float t) {
        const float grown = Eased(Ease::OutQuad, t / GROWING_SHARE);
        // At t = 0.675 half of the shrinking phase is over: InQuad gives 0.25, so three quarters
        // of the opacity is left.
        const float left = 1 - Eased(Ease::InQuad, InverseLerp(GROWING_SHARE, 1, t));
        star->SetPosition(start + Vec3(0, rise * t, 0));
        star->Object().SetLocalRotation(turn * t);
        star->Object().SetLocalScale(maxScale * grown * left);
        star->SetAlpha(alpha * left);
    };
    co_await Animate(duration, Ease::Linear, pose);
    star->Object().Destroy();
}

}  // namespace

// The style is taken by value, so the routine keeps its own copy across its waits.
Routine ScatterSparkles(Ref<Component> host, Vec3 center, int sortingLayer, SparkleStyle style) {
    for (int i = 0; i < style.sparkleCount; ++i) {
        const float angle = Random::Range(0.f, 360.f);
        // A distance along x, turned by a random angle; NEAREST keeps the very centre free.
        const Vec2 offset = Rotated({Random::Range(NEAREST, style.sparkleSpread), 0}, angle);
        const float maxScale = style.sparkleMaxScale * Random::Range(0.5f, 1.f);
        const float duration = style.sparkleDuration * Random::Range(0.8f, 1.2f);
        SpriteRenderer& star = MakeSparkle(center + Vec3(offset, 0), style.sparkleColor, sortingLayer);
        host->StartRoutine(AnimateSparkle(star, maxScale, duration, style.sparkleRiseAmount));
        if (style.sparkleStagger > 0) co_await Wait(style.sparkleStagger);
    }
}

}  // namespace game
