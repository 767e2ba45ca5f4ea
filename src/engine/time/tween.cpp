/*
 * Implements the handles through which tweens and sequences are built and controlled. The state is
 * in nodes handed to `TweenScheduler`; a handle only refers to one, so calls on a handle without a
 * node do nothing. Setters return the handle for chaining, and a sequence places other tweens on
 * its own timeline.
 */
#include "engine/time/tween.h"

#include "engine/time/tween_scheduler.h"

namespace engine {
namespace {

// Puts off `begin` until the first `Show`, so that the start value is the one the target has then,
// not when the tween was made.
class ValueNode : public TweenNode {
public:
    ValueNode(const Tracked& target, float duration, std::function<TweenStep()> begin)
        : TweenNode(target, duration, Ease::OutQuad), begin(std::move(begin)) {}

private:
    void Show(float progress) override {
        if (!step) step = begin();
        step(progress);
    }

    std::function<TweenStep()> begin;
    TweenStep step;
};

// The cast is unchecked: call it only from `Sequence`, whose constructor makes a `SequenceNode`,
// and after testing the node.
SequenceNode* Timeline(Ref<TweenNode> node) {
    return static_cast<SequenceNode*>(node.Get());
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (node) {
        node->ease = ease;
        node->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (node) node->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (node) node->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (node) {
        // Any negative count means forever, and 0 counts as 1.
        node->loops = count < 0 ? LOOP_FOREVER : std::max(count, 1);
        node->loopType = type;
    }
    return *this;
}

Tween Tween::SetClock(Clock clock) const {
    if (node) node->clock = clock;
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, Action callback) const {
    // Keeps the owner's id, not the pointer, so the callback is dropped if the owner is gone by
    // then. The owner is read here and must not be null.
    return OnComplete([id = owner->Id(), callback = std::move(callback)] {
        if (id.IsAlive() && callback) callback();
    });
}

Tween Tween::OnComplete(Action callback) const {
    // There is one slot: a second callback replaces the first.
    if (node) node->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return node && node->IsActive();
}

void Tween::Kill() const {
    if (node) node->Kill();
}

void Tween::Complete() const {
    if (IsActive()) node->Complete();
}

Sequence::Sequence(const Tracked& owner) : Tween(TweenScheduler::Get().Add(std::make_shared<SequenceNode>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
    // Notes the present end as the start that later joins share: in a sequence 1 s long, an
    // appended tween and one joined after it both start at 1.
    if (node) Timeline(node)->lastAppendTime = Duration();
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return node ? Insert(Timeline(node)->lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    // A tween whose node is gone is left out, and the sequence goes on without it.
    if (node && tween.node) Timeline(node)->Insert(time, TweenScheduler::Get().Nest(*tween.node), nullptr);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (node) {
        // Noted before the gap is added, so a `Join` after it starts with the gap and an `Append`
        // after it. With length 1 and a gap of 0.5, that is 1 and 1.5.
        Timeline(node)->lastAppendTime = Duration();
        node->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    // The empty interval adds no time but moves the joining point to the end, so a following
    // `Join` starts together with the callback.
    return AppendInterval(0).InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    if (node) Timeline(node)->Insert(time, nullptr, std::move(callback));
    return *this;
}

float Sequence::Duration() const {
    return node ? node->duration : 0;
}

void KillTweens(const Tracked& target) {
    for (TweenNode* node : TweenScheduler::Get().ActiveOn(target)) node->Kill();
}

void CompleteTweens(const Tracked& target) {
    for (TweenNode* node : TweenScheduler::Get().ActiveOn(target)) node->Complete();
}

bool IsTweening(const Tracked& target) {
    return !TweenScheduler::Get().ActiveOn(target).empty();
}

// Polls once a frame, and ends without waiting if the tween is already over.
Routine WaitFor(Tween tween) {
    while (tween.IsActive()) co_await NextFrame();
}

Tween MakeTween(const Tracked& target, float duration, std::function<TweenStep()> begin) {
    return Tween(TweenScheduler::Get().Add(std::make_shared<ValueNode>(target, duration, std::move(begin))));
}

}  // namespace engine
