#pragma once

#include <deque>
#include <optional>

#include "common/core/prelude.h"

namespace game {

/// Follows the tip of the root over the grater, and tells moves from rests and circles from strokes.
class RubbingTracker {
public:
    float minMoveDistance = 3;  ///< Screen pixels.
    int turnHistoryCount = 12;
    float circularTurnRatio = 0.7f;  ///< The share of recent turns that must go the same way.

    /// Forgets the path. Without a point to measure from, the next one counts as a move.
    void Restart(std::optional<Vec2> from = std::nullopt);
    /// Whether the tip has gone far enough since the last move for this to be another.
    bool TrackMove(Vec2 point);
    bool IsCircular() const;

private:
    void RecordTurn(Vec2 before, Vec2 after);

    std::optional<Vec2> lastCheckPos;
    std::optional<Vec2> prevCheckPos;
    std::deque<int> recentTurns;  ///< +1 to the left and -1 to the right, oldest first.
};

}  // namespace game
