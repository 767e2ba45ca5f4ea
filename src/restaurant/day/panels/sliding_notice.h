#pragma once

#include <optional>

#include "common/core/prelude.h"

namespace game {

/// A box that rises into its place as it fades in, and sinks away again, in real time. Its place is the anchored
/// position it has when it is first used, so no layout group may move it.
class SlidingNotice : public Component {
public:
    float slideDistance = 80;
    float animDuration = 0.5f;  ///< Seconds of real time.
    float delay = 0.2f;         ///< Seconds of real time.

    /// From the start of sliding in to the end of sliding out.
    bool IsShowing() const { return Object().IsActiveSelf(); }
    bool IsSliding() const { return isSliding; }

    /// With `stayFor`, it leaves by itself after that many seconds in place.
    void SlideIn(std::optional<float> stayFor = {});
    /// `onComplete` runs at once when the box is not showing.
    void SlideOut(Action onComplete = {});
    void HideImmediate();

private:
    Vec2 RestPosition();
    Vec2 SunkPosition() { return RestPosition() - Vec2(0, slideDistance); }
    CanvasGroup& Group() const;

    std::optional<Vec2> restPosition;
    Sequence motion;
    bool isSliding = false;
};

}  // namespace game
