#pragma once

namespace game {

struct Stage;

/// The date and the clock in the top left corner, the balance and the recipe-book button in the top right.
void AddStatusDisplay(Stage& stage);

}  // namespace game
