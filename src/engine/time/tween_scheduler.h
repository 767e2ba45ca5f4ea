#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/time/tween.h"

namespace engine {

/// The timing that a single tween and a sequence share: delay, ease, loops and completion.
class TweenNode : public Tracked {
public:
    TweenNode(const Tracked& target, float duration, Ease ease) : target(target.Id()), duration(duration), ease(ease) {}

    HandleId target;
    float duration;  ///< Of one pass.
    Ease ease;
    float overshoot = DEFAULT_OVERSHOOT;
    Curve curve;  ///< Replaces the ease when it has keys.
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    Action onComplete;
    bool isNested = false;

    bool IsActive() const { return Id().IsAlive() && target.IsAlive(); }
    float TotalDuration() const;
    void Kill() { Expire(); }
    void Advance(float seconds);
    void Complete();
    /// Shows the state at `time` since its start, delay included. True at or past the end.
    bool Seek(float time);
    /// Makes it ready to be played again by a looping sequence. Start values are kept.
    void Rewind();

private:
    /// Shows an eased share of one pass.
    virtual void Show(float progress) = 0;
    virtual void BeginPass() {}

    void ShowPass(float share);

    float elapsed = 0;
    int pass = 0;
};

class SequenceNode : public TweenNode {
public:
    explicit SequenceNode(const Tracked& owner) : TweenNode(owner, 0, Ease::Linear) {}

    float lastAppendTime = 0;

    /// One of `tween` and `callback` is empty.
    void Insert(float time, std::shared_ptr<TweenNode> tween, Action callback);

private:
    struct Step {
        float time;
        std::shared_ptr<TweenNode> tween;
        Action callback;
        bool hasBegun = false;
        bool isDone = false;
    };

    void Show(float progress) override;
    void BeginPass() override;
    void PlayForward(float time, bool isEnd);
    void PlayBackward(float time);

    std::vector<Step> steps;  ///< By start time.
    float shownTime = 0;
};

/// Steps tweens in the order in which they were made.
class TweenScheduler : public Service<TweenScheduler> {
public:
    TweenNode& Add(std::shared_ptr<TweenNode> node) { return *nodes.emplace_back(std::move(node)); }
    /// Hands a tween over to a sequence.
    std::shared_ptr<TweenNode> Nest(TweenNode& node);
    std::vector<TweenNode*> ActiveOn(const Tracked& target) const;

    void Step();

private:
    std::vector<std::shared_ptr<TweenNode>> nodes;
};

}  // namespace engine
