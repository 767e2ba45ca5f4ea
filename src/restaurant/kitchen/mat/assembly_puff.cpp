/*
 * Plays once each time the component is enabled: the cloud pops up and wobbles, then swells and
 * fades while a ring of sparkles flies out from the centre.
 */
#include "restaurant/kitchen/mat/assembly_puff.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {
namespace {

constexpr float WOBBLES = 3;
constexpr float WOBBLE_DEGREES = 9;
constexpr float BURST_SCALE = 1.5f;
constexpr float SPARKLE_SCALE = 1.8f;

}  // namespace

Routine AssemblyPuff::Play() {
    co_await Animate(bustleDuration, Ease::Linear, [this](float t) {
        // Doubling t brings the cloud to full size halfway through. The wobble makes three full
        // swings of 9 degrees and is back upright at t = 1.
        cloud->Object().SetLocalScale(Eased(Ease::OutBack, 2 * t));
        cloud->Object().SetLocalRotation(WOBBLE_DEGREES * std::sin(t * WOBBLES * 2 * PI));
    });
    TweenScale(cloud->Object(), BURST_SCALE, burstDuration / 2);
    TweenFade(*cloud, 0, burstDuration / 2);
    // Eight sparkles leave at 0, 45, 90 and so on up to 315 degrees. With a count of zero the loop
    // never runs, so nothing is divided by zero.
    for (int i = 0; i < sparkleCount; ++i)
        ThrowSparkle(360.f * static_cast<float>(i) / static_cast<float>(sparkleCount));
}

void AssemblyPuff::ThrowSparkle(float degrees) {
    GameObject& sparkle = AddSprite(Object(), "Sparkle", sparkleSprite, {}, cloud->sortingOrder).Object();
    sparkle.SetLocalScale(SPARKLE_SCALE);
    TweenLocalPosition(sparkle, {Rotated({sparkleReach, 0}, degrees), 0}, burstDuration);
    TweenScale(sparkle, 0, burstDuration).SetEase(Ease::InCubic);
}

}  // namespace game
