/*
 * Starts the sushi bar with two options of its own. Both callbacks capture by reference, so they
 * see the parsed values; the host commands are read into `options` before the engine exists and
 * `StartRestaurant` uses them.
 */
#include "apps/launcher.h"
#include "scenes/restaurant/restaurant.h"

int main(int argc, char** argv) {
    game::Launcher launcher("sushi-bar", "Sushi Bar");
    game::RestaurantOptions options;
    std::string hostCommandFile;
    launcher.AddFlag("--host", options.withHost,
                     "Runs inside a stand-in for the phone application, with reward buttons");
    launcher.AddOption("--host-commands", hostCommandFile, "A file of command lines for the stand-in to send");
    return launcher.Run(
        argc, argv, [&] { game::StartRestaurant(options); }, [&] { game::ReadHostCommands(hostCommandFile, options); });
}
