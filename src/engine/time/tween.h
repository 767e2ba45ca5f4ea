#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/time/routine.h"

namespace engine {

class GameObject;
class TweenNode;

enum class LoopType { Restart, Yoyo };
inline constexpr int LOOP_FOREVER = -1;

/// A running animation of one value. It begins with the next tween step, takes its start value then, also runs on an
/// inactive object, and ends silently with its target. The handle is safe to use when empty or after the end.
///
///     fade.Kill();
///     fade = TweenFade(*group, 0, 0.3f).InRealTime().OnComplete(this, [this] { Close(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenNode> node) : node(node) {}

    /// `OutQuad` unless set; `Linear` for a sequence.
    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes in all, or `LOOP_FOREVER`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    Tween InRealTime() const { return SetClock(Clock::Real); }
    /// The callback is skipped when its owner is gone by then.
    Tween OnComplete(const Tracked* owner, Action callback) const;
    /// For a callback that captures nothing which can die before the target.
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    /// Stops where it stands, without the completion callback.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween is killed.
    void Complete() const;

protected:
    friend class Sequence;

    Ref<TweenNode> node;
};

/// Tweens and callbacks on one timeline, built in the frame it is made. A tween added here no longer runs by itself.
/// The sequence ends silently with its owner, or on reaching a step whose target is gone.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with the tween appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float time, Action callback) const;
    float Duration() const;
};

/// Ends the tweens of this very target and the sequences it owns. An object and its components are separate targets.
void KillTweens(const Tracked& target);
void CompleteTweens(const Tracked& target);
bool IsTweening(const Tracked& target);

/// Until the tween has completed or was killed.
Routine WaitFor(Tween tween);

/// Sets the animated value for an eased share of the way.
using TweenStep = std::function<void(float)>;

/// The general form: `begin` runs when the tween starts, reads what it needs and returns the step.
Tween MakeTween(const Tracked& target, float duration, std::function<TweenStep()> begin);

/// Any float, vector or colour, from what `get` returns at the start.
template <class Get, class Set>
Tween TweenValue(const Tracked& target, Get get, Set set, std::invoke_result_t<Get> end, float duration) {
    return MakeTween(target, duration,
                     [=]() -> TweenStep { return [=, start = get()](float t) { set(LerpUnclamped(start, end, t)); }; });
}

/// The same for a pair of accessors of the target: `TweenProperty(image, &Image::Fill, &Image::SetFill, 1, 0.2f)`.
template <class Target, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> end,
                    float duration) {
    return TweenValue(
        target, [&target, get] { return (target.*get)(); },
        [&target, set](decltype(end) value) { (target.*set)(value); }, end, duration);
}

/// Anything with `Alpha` and `SetAlpha`.
template <class Target>
Tween TweenFade(Target& target, float alpha, float duration) {
    return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, alpha, duration);
}

/// Anything with `GetColor` and `SetColor`.
template <class Target>
Tween TweenColor(Target& target, Color color, float duration) {
    return TweenProperty(target, &Target::GetColor, &Target::SetColor, color, duration);
}

Tween TweenPosition(GameObject& object, Vec3 position, float duration);
Tween TweenLocalPosition(GameObject& object, Vec3 position, float duration);
/// Each leaves the other two coordinates to whoever else moves the object.
Tween TweenLocalX(GameObject& object, float x, float duration);
Tween TweenLocalY(GameObject& object, float y, float duration);
Tween TweenScale(GameObject& object, Vec3 scale, float duration);
Tween TweenScale(GameObject& object, float scale, float duration);
/// The local rotation, by the shortest turn.
Tween TweenRotation(GameObject& object, float degrees, float duration);
/// The local rotation, by exactly this many degrees.
Tween TweenTurn(GameObject& object, float degrees, float duration);
/// To a world position, in `hops` arcs of the given height.
Tween TweenJump(GameObject& object, Vec3 position, float height, int hops, float duration);
/// Swings out by `punch` and dies down to where it began. `vibrato` is swings a second; `elasticity` is how far, from
/// 0 to 1, it swings to the opposite side.
Tween TweenPunchScale(GameObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(GameObject& object, float degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchPosition(GameObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine
