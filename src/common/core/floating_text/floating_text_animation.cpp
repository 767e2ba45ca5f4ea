/*
 * Runs one routine per text that lifts it by `floatY`, quickly at first and then slower, fades it
 * out and finally destroys the object.
 */
#include "common/core/floating_text/floating_text_animation.h"

#include "engine/text/text.h"
#include "engine/text/world_text.h"

namespace game {
namespace {

constexpr float FADE_START = 0.6f;  ///< Share of the duration.

}  // namespace

void FloatingTextAnimation::Initialize(float duration, float floatY, Color color) {
    StartRoutine(RiseAndFade(duration, floatY, color));
}

Routine FloatingTextAnimation::RiseAndFade(float duration, float floatY, Color baseColor) {
    const Ref<Text> text = GetComponent<Text>();
    const bool isInWorld = GetComponent<WorldText>() != nullptr;
    // World text moves in world space, other text relative to its parent, so the start is read in
    // the same space.
    const Vec3 start = isInWorld ? Position() : Object().LocalPosition();
    // With no text component, or a duration of 0, the object is destroyed at once.
    for (float elapsed = 0; text && elapsed < duration;) {
        elapsed += Time::Delta(AnimationClock());
        const float t = elapsed / duration;
        const Vec3 place = start + Vec3(0, Eased(Ease::OutQuad, t) * floatY, 0);
        isInWorld ? SetPosition(place) : Object().SetLocalPosition(place);
        // Opaque for the first 60% of the duration, then fading evenly: at 80% the alpha is 0.5.
        text->SetColor(baseColor.WithAlpha(1 - InverseLerp(FADE_START, 1, t)));
        co_await NextFrame();
    }
    Object().Destroy();
}

}  // namespace game
