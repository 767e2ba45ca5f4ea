#pragma once

namespace game {

/// The interface's sounds and the menu's music.
void AddMenuSound();
/// The interface's sounds, the music of the days and the map, and the ambience.
void AddGameSound();

}  // namespace game
