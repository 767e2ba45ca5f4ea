#pragma once

#include <string>

namespace game {

struct RestaurantOptions {
    std::string firstScene;  ///< Empty starts as a player would. Tests go straight to "Game".
    bool tutorialEnabled = true;
    bool withHost = false;     ///< Runs inside the desktop stand-in for a phone application.
    std::string hostCommands;  ///< What the stand-in sends at the start.
};

/// Gives the stand-in host the text of a file to send. An empty path does nothing; a bad one throws `StartupError`.
void ReadHostCommands(const std::string& path, RestaurantOptions& options);

/// Gives the running engine the restaurant's scenes and asks for the first to be loaded.
void StartRestaurant(const RestaurantOptions& options);

}  // namespace game
