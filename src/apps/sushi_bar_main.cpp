#include "apps/launcher.h"
#include "scenes/restaurant/restaurant.h"

int main(int argc, char** argv) {
    game::Launcher launcher("sushi-bar", "Sushi Bar");
    game::RestaurantOptions options;
    return launcher.Run(argc, argv, [&options] { game::StartRestaurant(options); });
}
