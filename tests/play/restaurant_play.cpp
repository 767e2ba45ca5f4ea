#include "play/restaurant_play.h"

#include <filesystem>

#include "common/frontend/localization/stored_language.h"
#include "engine/storage/files.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/menus.h"

namespace game {

void RestaurantPlay::Launch(PointerDevice device, const RestaurantOptions& restaurant) {
    Restart(device);
    StoreLanguage("en");
    StartRestaurant(restaurant);
    play->Wait(0.1f);
}

void RestaurantPlay::StartNewGame() {
    playtest::StartNewGame(*play);
}

void RestaurantPlay::ContinueGame() {
    playtest::ContinueGame(*play);
}

void RestaurantPlay::SaveAndQuit() {
    playtest::SaveAndQuit(*play);
}

void RestaurantPlay::GoTo(SushiAreaType area) {
    playtest::GoTo(*play, area);
}

void RestaurantPlay::WaitForCurtain() {
    playtest::WaitForCurtain(*play);
}

void RestaurantPlay::BlockTheFirstSlot() {
    const std::string slot = DataPath("SaveSlot_0.json");
    std::filesystem::remove(slot);
    std::filesystem::create_directories(slot + "/in the way");
}

void RestaurantPlay::TearDown() {
    for (const LogCapture::Line& line : errors.Lines()) ADD_FAILURE() << "The game logged: " << line.text;
}

}  // namespace game
