#pragma once

namespace game {

struct Stage;

/// What the player settles on the city map between two days.
void AddBillWindow(Stage& stage);
void AddTaskList(Stage& stage);

}  // namespace game
