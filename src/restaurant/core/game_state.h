/*
 * Lists the values that GameManager keeps as its current and previous state.
 */
#pragma once

namespace game {

enum class GameState { Loading, Menu, Playing, Paused, DayEnd, GameOver };

}  // namespace game
