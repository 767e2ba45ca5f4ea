#include "apps/launcher.h"
#include "scenes/vending/vending.h"

int main(int argc, char** argv) {
    game::Launcher launcher("vending", "Vending City");
    game::vending::VendingOptions options;
    launcher.AddFlag("--developer", options.developer, "Adds the developer keys and panels");
    return launcher.Run(argc, argv, [&options] { game::vending::StartVending(options); });
}
