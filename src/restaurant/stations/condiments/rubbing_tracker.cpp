/*
 * Judges from pointer positions whether a rubbing goes round. TrackMove keeps the last two
 * accepted points and records each clear bend as 1 or -1, and IsCircular asks whether enough of
 * the latest bends go the same way.
 */
#include "restaurant/stations/condiments/rubbing_tracker.h"

namespace game {
namespace {

/// The cross product of two steps, in square pixels, up to which the path counts as straight.
constexpr float STRAIGHT_TOLERANCE = 5;
constexpr int FEWEST_TURNS_OF_A_CIRCLE = 5;

}  // namespace

void RubbingTracker::Restart(std::optional<Vec2> from) {
    lastCheckPos = from;
    prevCheckPos.reset();
    recentTurns.clear();
}

bool RubbingTracker::TrackMove(Vec2 point) {
    // A short step leaves lastCheckPos where it was, so slow movement adds up until it is long
    // enough to count.
    if (lastCheckPos && Distance(point, *lastCheckPos) < minMoveDistance) return false;
    if (prevCheckPos) RecordTurn(*lastCheckPos - *prevCheckPos, point - *lastCheckPos);
    prevCheckPos = std::exchange(lastCheckPos, point);
    return true;
}

void RubbingTracker::RecordTurn(Vec2 before, Vec2 after) {
    // The sign gives the side of the bend: a step of (10, 0) followed by (0, 10) gives 100 and is
    // stored as 1.
    const float cross = before.x * after.y - before.y * after.x;
    if (std::abs(cross) <= STRAIGHT_TOLERANCE) return;
    recentTurns.push_back(cross > 0 ? 1 : -1);
    while (Count(recentTurns) > turnHistoryCount) recentTurns.pop_front();
}

bool RubbingTracker::IsCircular() const {
    const int turns = Count(recentTurns);
    if (turns < FEWEST_TURNS_OF_A_CIRCLE) return false;
    const int left = static_cast<int>(std::ranges::count(recentTurns, 1));
    return static_cast<float>(std::max(left, turns - left)) / turns >= circularTurnRatio;
}

}  // namespace game
