/*
 * Drives the menus by pressing buttons found by name and then waiting for the scene they lead to.
 * Entering a game backs out of any open menu page, then continues the first slot if it can be read
 * and starts it afresh if not. Saving and quitting puts away a day's summary first, then presses
 * Cancel until the way out shows. A scene that does not come up in time throws PlayError, so a
 * caller that gets control back is in the scene it asked for.
 */
#include "players/restaurant/menus.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "players/restaurant/getting_around.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/status/new_recipe_popup.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace playtest {
namespace {

using namespace game;

// Bounds the Cancels in SaveAndQuit, which stop early, and the Escapes in EnterGame, which do not:
// four at half a second each take two seconds.
constexpr int MOST_PAGES_DEEP = 4;
constexpr float PAGE_TURN_TIME = 0.5f;
/// Seconds, for the summary to come in or go away.
constexpr float SUMMARY_TIME = 3;

void WaitForScene(Driver& driver, const char* name) {
    if (!Await(
            driver, [name] { return Scenes::ActiveName() == name; }, 10)) {
        throw PlayError(Format("the scene \"{0}\" did not load", name));
    }
    driver.Wait(Driver::REACH_TIME);
}

void GoBack(Driver& driver) {
    driver.Tap(Key::Escape);
    driver.Wait(PAGE_TURN_TIME);
}

}  // namespace

void ConfirmSummary(Driver& driver) {
    if (!DaySummaryPanel::IsBlockingInput()) return;
    const Button& ok = *DaySummaryPanel::Instance()->okButton;
    const auto takesPresses = [&ok] { return GroupState::Of(ok.Object()).interactable; };
    if (!Await(driver, takesPresses, SUMMARY_TIME)) throw PlayError("the summary's OK takes no presses");
    driver.Click(ok);
    if (!Await(
            driver, [] { return !DaySummaryPanel::IsBlockingInput(); }, SUMMARY_TIME)) {
        throw PlayError("the summary stays up");
    }
}

void StartNewGame(Driver& driver) {
    driver.Click("New Game");
    driver.Click("Slot1");
    // Pressed only if it is there, so a slot that asks nothing goes straight on to the next
    // button.
    if (Target("Yes").Find()) driver.Click("Yes");
    driver.Click("Normal");
    WaitForScene(driver, "Game");
}

void ContinueGame(Driver& driver) {
    driver.Click("Continue");
    driver.Click("Slot1");
    WaitForScene(driver, "Game");
}

void SaveAndQuit(Driver& driver) {
    ConfirmSummary(driver);
    // A first press may go to an open book or to the way out of a shop.
    for (int presses = 0; presses < MOST_PAGES_DEEP && !Target("Save and Quit").Find(); ++presses) {
        WaitForCurtain(driver);
        driver.Click("Cancel");
    }
    driver.Click("Save and Quit");
    WaitForScene(driver, "MainMenu");
}

void EnterGame(Driver& driver) {
    WaitForScene(driver, "MainMenu");
    for (int presses = 0; presses < MOST_PAGES_DEEP; ++presses) GoBack(driver);
    // Index 0 is the slot behind the button "Slot1", which both branches press.
    SushiSaveManager::ReadSlot(0) ? ContinueGame(driver) : StartNewGame(driver);
}

bool IsInGame() {
    return Scenes::ActiveName() == "Game";
}

// The first match wins, so with several things open it has to be called until it returns false.
bool CloseOverlay(Driver& driver) {
    if (PauseManager::IsGamePaused()) {
        GoBack(driver);
    } else if (const RecipeBookUI& book = *RecipeBookUI::Instance(); book.IsOpen()) {
        driver.Click(*book.closeButton);
    } else if (FindFirstWhere<NewRecipePopup>(&NewRecipePopup::IsShowing)) {
        driver.Wait(1);
        driver.Click(Target::Pixel(960, 20));
    } else {
        return false;
    }
    return true;
}

}  // namespace playtest
