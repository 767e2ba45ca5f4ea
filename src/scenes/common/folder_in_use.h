#pragma once

namespace game {

/// Where another running copy of the game holds the data folder, loads in place of the game a screen that says so, with
/// a button to quit, and yields true. Nothing is written to the folder then. Where the folder cannot be locked, so that
/// another copy could write there too, the player is told on the first notice.
bool ShowFolderInUse();

}  // namespace game
