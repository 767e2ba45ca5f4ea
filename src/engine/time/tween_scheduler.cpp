/*
 * Plays animations from one list: each step hands the frame's time to the nodes that run by
 * themselves, and a node turns its elapsed time into a pass and an eased share to show. A sequence
 * is such a node too; its share becomes a time on its own timeline, from which it seeks the tweens
 * it holds. Ended and nested nodes leave the list after the loop.
 */
#include "engine/time/tween_scheduler.h"

#include <limits>

namespace engine {

float TweenNode::TotalDuration() const {
    return loops == LOOP_FOREVER ? std::numeric_limits<float>::infinity()
                                 : delay + duration * static_cast<float>(loops);
}

void TweenNode::Advance(float seconds) {
    elapsed += seconds;
    if (!Seek(elapsed) || !IsActive()) return;
    // Ends before the callback runs, so that the callback already finds this tween inactive.
    Kill();
    if (onComplete) onComplete();
}

void TweenNode::Complete() {
    if (loops == LOOP_FOREVER) return Kill();
    Advance(TotalDuration());
}

bool TweenNode::Seek(float time) {
    if (time < delay) return false;
    const bool isEnd = time >= TotalDuration();
    // With delay 0.5, duration 2 and 3 loops, time 5 gives 2.25 passes: pass 2 at share 0.25. At
    // the end, 6.5, plain division would open pass 3 at share 0, so pass 2 at share 1 is forced.
    const float passes = isEnd ? static_cast<float>(loops) : duration > 0 ? (time - delay) / duration : 0;
    const int wantedPass = isEnd ? loops - 1 : FloorToInt(passes);
    if (wantedPass > pass) {
        // Finishes the pass being left, so that a long frame cannot skip its end value.
        ShowPass(1);
        pass = wantedPass;
        if (loopType == LoopType::Restart) BeginPass();
    }
    ShowPass(passes - static_cast<float>(wantedPass));
    return isEnd;
}

void TweenNode::Rewind() {
    pass = 0;
    BeginPass();
}

void TweenNode::ShowPass(float share) {
    if (!IsActive()) return;
    if (loopType == LoopType::Yoyo && pass % 2 == 1) share = 1 - share;
    Show(curve.IsEmpty() ? Eased(ease, share, overshoot) : curve.Evaluate(share));
}

void SequenceNode::Insert(float time, std::shared_ptr<TweenNode> tween, Action callback) {
    // An endless tween would make the sequence's duration infinite, so it plays once here.
    if (tween && tween->loops == LOOP_FOREVER) tween->loops = 1;
    duration = std::max(duration, time + (tween ? tween->TotalDuration() : 0));
    // Steps with equal times stay in the order of insertion.
    steps.insert(std::ranges::upper_bound(steps, time, {}, &Step::time), {time, std::move(tween), std::move(callback)});
}

void SequenceNode::Show(float progress) {
    const float time = progress * duration;
    time < shownTime ? PlayBackward(time) : PlayForward(time, progress >= 1);
    shownTime = time;
}

void SequenceNode::BeginPass() {
    shownTime = 0;
    for (Step& step : steps) {
        step.isDone = false;
        if (step.tween) step.tween->Rewind();
    }
}

void SequenceNode::PlayForward(float time, bool isEnd) {
    for (Step& step : steps) {
        if (step.time > time || !IsActive()) return;
        if (step.isDone) continue;
        if (step.tween && !step.tween->target.IsAlive()) return Kill();

        step.hasBegun = true;
        // At the end, rounding must not leave the last step a hair short.
        step.isDone = !step.tween || step.tween->Seek(isEnd ? step.tween->TotalDuration() : time - step.time);
        // The scheduler does not advance nested tweens, so their completion callback is run here.
        const Action& callback = step.tween ? step.tween->onComplete : step.callback;
        if (step.isDone && callback) callback();
    }
}

// Goes from last to first, so that the earlier of two steps on one value has the final say.
// Callbacks are re-armed here, not run.
void SequenceNode::PlayBackward(float time) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!step->tween) {
            step->isDone = step->time < time;
        } else if (step->hasBegun && step->time <= shownTime && time < step->time + step->tween->TotalDuration()) {
            step->isDone = false;
            // Seek shows nothing before the delay, so holding the time there brings back the start
            // value.
            step->tween->Seek(std::max(time - step->time, step->tween->delay));
        }
    }
}

std::shared_ptr<TweenNode> TweenScheduler::Nest(TweenNode& node) {
    if (node.isNested) Panic("A tween was added to two sequences");
    node.isNested = true;
    return *std::find_if(nodes.rbegin(), nodes.rend(), [&node](const auto& other) { return other.get() == &node; });
}

std::vector<TweenNode*> TweenScheduler::ActiveOn(const Tracked& target) const {
    std::vector<TweenNode*> found;
    for (const auto& node : nodes) {
        if (node->target == target.Id() && node->IsActive() && !node->isNested) found.push_back(node.get());
    }
    return found;
}

void TweenScheduler::Step() {
    // By index: a callback may make new tweens, which begin with the next frame.
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        // The reference survives growth of the list, since the nodes themselves live on the heap.
        TweenNode& node = *nodes[i];
        const float delta = Time::Delta(node.clock);
        if (node.IsActive() && !node.isNested && delta > 0) node.Advance(delta);
    }
    std::erase_if(nodes, [](const auto& node) { return !node->IsActive() || node->isNested; });
}

}  // namespace engine
