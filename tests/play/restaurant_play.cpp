#include "play/restaurant_play.h"

#include "areas/curtain_controller.h"
#include "areas/sushi_area_controller.h"
#include "engine/scene/scenes.h"
#include "players/preferences.h"

namespace game {
namespace {

void WaitForScene(playtest::Driver& driver, const char* name) {
    if (!driver.WaitUntil([name] { return Scenes::ActiveName() == name; }, 2)) {
        throw playtest::PlayError(Format("the scene \"{0}\" did not load", name));
    }
    driver.Wait(0.1f);
}

}  // namespace

void RestaurantPlay::Launch(PointerDevice device, const RestaurantOptions& restaurant) {
    Restart(device);
    playtest::StoreLanguage("en");
    StartRestaurant(restaurant);
    play->Wait(0.1f);
}

void RestaurantPlay::StartNewGame() {
    play->Click("New Game");
    play->Click("Slot1");
    if (Target("Yes").Find()) play->Click("Yes");
    play->Click("Normal");
    WaitForScene(*play, "Game");
}

void RestaurantPlay::ContinueGame() {
    play->Click("Continue");
    play->Click("Slot1");
    WaitForScene(*play, "Game");
}

void RestaurantPlay::SaveAndQuit() {
    // A first press may go to an open book or to the way out of a shop.
    for (int presses = 0; presses < 4 && !Target("Save and Quit").Find(); ++presses) {
        WaitForCurtain();
        play->Click("Cancel");
    }
    play->Click("Save and Quit");
    WaitForScene(*play, "MainMenu");
}

void RestaurantPlay::GoTo(SushiAreaType area) {
    while (CurrentSushiArea() != area) {
        const SushiAreaType from = CurrentSushiArea();
        const SushiAreaType next = from == SushiAreaType::Order ? area : SushiAreaType::Order;
        play->Click(Format("{0}To{1}", from, next));
        if (!play->WaitUntil([next] { return CurrentSushiArea() == next; }, 3)) {
            throw playtest::PlayError(Format("the way from {0} to {1} is shut", from, next));
        }
        WaitForCurtain();
    }
}

void RestaurantPlay::WaitForCurtain() {
    ASSERT_TRUE(play->WaitUntil([] { return !CurtainController::Instance()->IsTransitioning(); }, 3));
}

void RestaurantPlay::TearDown() {
    for (const LogCapture::Line& line : errors.Lines()) ADD_FAILURE() << "The game logged: " << line.text;
}

}  // namespace game
