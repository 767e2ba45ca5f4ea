#pragma once

#include "driver/driver.h"

namespace playtest {

/// Both go from the main menu through the first slot, and end in the game scene.
void StartNewGame(Driver& driver);
void ContinueGame(Driver& driver);
/// Through the pause menu, to the main menu.
void SaveAndQuit(Driver& driver);

/// From the launch or any page of the main menu into the first slot's game, which is started if there is none.
void EnterGame(Driver& driver);
bool IsInGame();

/// Presses OK on the summary of a finished day, which lies over the pause button, once it takes presses: when its rows
/// are in. Returns once it no longer blocks the game. Does nothing when no summary is up.
void ConfirmSummary(Driver& driver);

/// Puts away one thing that lies over the game: the pause menu, the recipe book, a pop-up. False when there is none.
bool CloseOverlay(Driver& driver);

}  // namespace playtest
