#pragma once

#include "common/core/prelude.h"
#include "restaurant/areas/sushi_area_type.h"
#include "scenes/restaurant/restaurant.h"
#include "support/play_test.h"

namespace game {

/// Plays the real restaurant, in English. A test fails if the game logs an error.
class RestaurantPlay : public PlayTest {
protected:
    /// Starts the program anew, on the files that the last run left. By default: straight into day 1, with no tutorial.
    void Launch(PointerDevice device = PointerDevice::Mouse,
                const RestaurantOptions& restaurant = {.firstScene = "Game", .tutorialEnabled = false});
    /// Both go through the main menu and the first slot, and end in the game scene.
    void StartNewGame();
    void ContinueGame();
    /// Through the pause menu, to the main menu.
    void SaveAndQuit();
    /// By the arrow buttons.
    void GoTo(SushiAreaType area);
    void WaitForCurtain();
    /// Until `std::filesystem::remove_all` takes it away, a folder stands where the first slot's file goes, and no save
    /// of it can succeed.
    static void BlockTheFirstSlot();

    void TearDown() override;

    LogCapture errors{LogLevel::Error};
};

/// What an object and everything under it shows of itself, in pixels of the frame.
std::vector<Rect> PartsOnScreen(const GameObject& object);
/// The line of towels over the washing area, from one end of its rope to the other, as the backdrop draws it.
Rect TowelLineOnScreen();

}  // namespace game
