/*
 * Moves and scales objects over time, as routines that hand a step function to `Animate`. The
 * start values are read when the routine first runs, not when it is called.
 */
#include "engine/time/glide.h"

namespace engine {
namespace {

Routine GlideIn(Space space, Ref<GameObject> object, Vec3 destination, float duration, GlideStyle style) {
    if (!object) co_return;
    const Vec3 start = space == Space::World ? object->Position() : object->LocalPosition();
    const Vec3 startScale = object->LocalScale();
    // Capturing by reference works because the locals live in this coroutine's frame, which stays
    // suspended until `Animate` ends.
    const auto step = [&](float t) {
        // Only the move is skipped for a lost object; `Animate` counts on to the full duration.
        if (!object) return;
        // In floats the sine of PI is not quite 0, so the last step drops the lift outright to
        // land exactly. Halfway, the lift is the whole `arcHeight`.
        const float lift = t == 1 ? 0 : std::sin(t * PI) * style.arcHeight;
        const Vec3 position = LerpUnclamped(start, destination, t) + Vec3(0, lift, 0);
        space == Space::World ? object->SetPosition(position) : object->SetLocalPosition(position);
        if (style.scale) object->SetLocalScale(LerpUnclamped(startScale, *style.scale, t));
    };
    co_await Animate(duration, style.ease, step, style.clock);
}

}  // namespace

Routine Glide(Ref<GameObject> object, Vec3 destination, float duration, GlideStyle style) {
    return GlideIn(Space::World, object, destination, duration, style);
}

Routine GlideLocal(Ref<GameObject> object, Vec3 destination, float duration, GlideStyle style) {
    return GlideIn(Space::Local, object, destination, duration, style);
}

Routine Rescale(Ref<GameObject> object, Vec3 scale, float duration, Ease ease, Clock clock) {
    if (!object) co_return;
    const Vec3 start = object->LocalScale();
    const auto step = [&](float t) {
        // Unclamped, so that a back ease can swing past the target scale.
        if (object) object->SetLocalScale(LerpUnclamped(start, scale, t));
    };
    co_await Animate(duration, ease, step, clock);
}

}  // namespace engine
