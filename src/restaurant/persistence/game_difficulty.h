#pragma once

namespace game {

/// Chosen for a new game and kept with its save, as an integer.
enum class GameDifficulty { Chill, Relax, Normal, Mayhem };

}  // namespace game
