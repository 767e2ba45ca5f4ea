/*
 * Builds tweens of an object's position, rotation and scale. Most go through `TweenPath`, which
 * pairs a getter and setter with a function of start value and progress; plain moves go to
 * `TweenProperty` and single axes to `TweenValue`. Punches and jumps shape their own motion inside
 * the path, so they set a linear ease over it.
 */
#include "engine/scene/game_object.h"
#include "engine/time/tween.h"

namespace engine {
namespace {

/// Tweens an accessor pair of the object along `path(start value, progress)`.
template <class Value, class Path>
Tween TweenPath(GameObject& object, Value (GameObject::*get)() const, void (GameObject::*set)(Value), float duration,
                Path path) {
    // The outer lambda runs once, when the tween first shows, and reads the start value then; the
    // inner one runs for each step. The object is captured by reference because the setter must
    // reach the object itself.
    return MakeTween(object, duration, [=, &object]() -> TweenStep {
        return [=, &object, start = (object.*get)()](float t) { (object.*set)(path(start, t)); };
    });
}

Tween TweenLocalAxis(GameObject& object, int axis, float end, float duration) {
    const auto set = [&object, axis](float value) {
        // Reads the position afresh at each step and changes one axis, so that tweens of x and y
        // can run side by side.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return TweenValue(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, end, duration);
}

/// From 0 out to 1, then in shrinking swings back to 0.
float Swing(float t, int swings, float elasticity) {
    const auto peak = [=](int index) {
        // Rest at both ends: the punch leaves from the start value and comes back to it.
        if (index <= 0 || index >= swings) return 0.f;
        // With 5 swings and elasticity 0.5 the peaks are 1, -0.4, 0.6 and -0.2. Elasticity 0 keeps
        // the value from swinging to the other side.
        const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    const float place = t * static_cast<float>(swings);
    // At t = 1 the index equals `swings`; both peaks are then 0, so the last step lands at rest.
    const int index = FloorToInt(place);
    return Lerp(peak(index), peak(index + 1), Eased(Ease::OutQuad, place - static_cast<float>(index)));
}

template <class Value>
Tween TweenPunch(GameObject& object, Value (GameObject::*get)() const, void (GameObject::*set)(Value), Value punch,
                 float duration, int vibrato, float elasticity) {
    // Vibrato is in swings per second: 10 for 0.35 s gives 3. With fewer than two swings there
    // would be no peak between the ends, and nothing would move.
    const int swings = std::max(2, FloorToInt(static_cast<float>(vibrato) * duration));
    const auto path = [=](Value start, float t) { return start + punch * Swing(t, swings, elasticity); };
    // `Swing` already eases each swing, and the default ease would squeeze the first ones
    // together.
    return TweenPath(object, get, set, duration, path).SetEase(Ease::Linear);
}

}  // namespace

Tween TweenPosition(GameObject& object, Vec3 position, float duration) {
    return TweenProperty(object, &GameObject::Position, &GameObject::SetPosition, position, duration);
}

Tween TweenLocalPosition(GameObject& object, Vec3 position, float duration) {
    return TweenProperty(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, position, duration);
}

Tween TweenLocalX(GameObject& object, float x, float duration) {
    return TweenLocalAxis(object, 0, x, duration);
}

Tween TweenLocalY(GameObject& object, float y, float duration) {
    return TweenLocalAxis(object, 1, y, duration);
}

Tween TweenScale(GameObject& object, Vec3 scale, float duration) {
    // Unclamped, so that a back ease can pass the target and return.
    return TweenPath<Vec3>(object, &GameObject::LocalScale, &GameObject::SetLocalScale, duration,
                           [scale](Vec3 start, float t) { return LerpUnclamped(start, scale, t); });
}

Tween TweenScale(GameObject& object, float scale, float duration) {
    return TweenScale(object, Vec3(scale), duration);
}

Tween TweenRotation(GameObject& object, float degrees, float duration) {
    // Takes the shorter way round and counts back from the end, so it finishes on exactly
    // `degrees`. From 350 to 10 it runs from -10 up to 10.
    return TweenPath(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, duration,
                     [degrees](float start, float t) { return degrees - DeltaAngle(start, degrees) * (1 - t); });
}

Tween TweenTurn(GameObject& object, float degrees, float duration) {
    // Relative to the start and not shortened: 720 makes two full turns.
    return TweenPath(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, duration,
                     [degrees](float start, float t) { return start + degrees * t; });
}

Tween TweenJump(GameObject& object, Vec3 position, float height, int hops, float duration) {
    const auto path = [=](Vec3 start, float t) {
        // The share of the present hop: with 2 hops, t = 0.25 is halfway through the first. At
        // least one hop, or the arc would vanish.
        const float hop = Repeat(t * static_cast<float>(std::max(hops, 1)), 1);
        // The parabola is 0 at both ends of a hop and `height` in the middle, as 4 * 0.5 * 0.5 is
        // 1.
        return LerpUnclamped(start, position, t) + Vec3(0, 4 * height * hop * (1 - hop), 0);
    };
    // Linear, so that all hops take equally long.
    return TweenPath(object, &GameObject::Position, &GameObject::SetPosition, duration, path).SetEase(Ease::Linear);
}

Tween TweenPunchScale(GameObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The punch is added, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    return TweenPunch<Vec3>(object, &GameObject::LocalScale, &GameObject::SetLocalScale, punch, duration, vibrato,
                            elasticity);
}

Tween TweenPunchRotation(GameObject& object, float degrees, float duration, int vibrato, float elasticity) {
    return TweenPunch(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, degrees, duration, vibrato,
                      elasticity);
}

Tween TweenPunchPosition(GameObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return TweenPunch(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, punch, duration, vibrato,
                      elasticity);
}

}  // namespace engine
