/*
 * Declares the builders of the button, wrench and screwdriver games, each returning its game for
 * the controller's list.
 */
#pragma once

#include "scenes/vending/minigames/workshop.h"

namespace game::vending {

MiniGameBase& AddRepairGame(const Workshop& workshop);
MiniGameBase& AddWrenchGame(const Workshop& workshop);
MiniGameBase& AddScrewdriverGame(const Workshop& workshop);

}  // namespace game::vending
