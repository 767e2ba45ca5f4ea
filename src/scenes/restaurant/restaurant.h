#pragma once

#include <string>

namespace game {

struct RestaurantOptions {
    std::string firstScene;  ///< Empty starts as a player would. Tests go straight to "Game".
    bool tutorialEnabled = true;
};

/// Gives the running engine the restaurant's scenes and asks for the first to be loaded.
void StartRestaurant(const RestaurantOptions& options);

}  // namespace game
