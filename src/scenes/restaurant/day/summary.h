#pragma once

namespace game {

struct Stage;

/// The board with the day's figures, and the closing notice that comes before it.
void AddDaySummary(Stage& stage);

}  // namespace game
