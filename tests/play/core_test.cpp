/*
 * Plays the restaurant from its opening scene to check rules that cut across its parts: tooltips
 * and refusals, game speed, Escape, the developer's menu and saving. The fixture launches the game
 * in its constructor, so a test starts with a running program. Input goes through the player while
 * the singletons set up or read state, and waits let animations finish before a check.
 */
#include "common/core/floating_text/floating_text_animation.h"
#include "common/core/ledger/event_data_manager.h"
#include "engine/ui/canvas_group.h"
#include "play/restaurant_play.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/core/game_canvas.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {
namespace {

class CorePlay : public RestaurantPlay {
protected:
    CorePlay() { Launch(); }

    void TapWithShift(Key key) {
        play->KeyDown(Key::LeftShift);
        play->Tap(key);
        play->KeyUp(Key::LeftShift);
    }
    // The menu opens on a right click with Shift held. The pauses before and after the caption's
    // click give the menu time to appear and the action time to finish.
    void ChooseDeveloperAction(const char* caption) {
        play->KeyDown(Key::LeftShift);
        play->RightClick(Target::Pixel(600, 620));
        play->KeyUp(Key::LeftShift);
        play->Wait(0.7f);
        play->Click(caption);
        play->Wait(0.4f);
    }
    static EventDataManager& Ledger() { return *EventDataManager::Instance(); }
};

TEST_F(CorePlay, AStationShowsItsTooltipAndARefusalFloatsAway) {
    GoTo(SushiAreaType::Kitchen);
    StockManager::IngredientCounts counts = StockManager::Instance()->GetAllStockData();
    // One of each ingredient makes the tooltip's count known, whatever stock the game starts with.
    for (auto& [id, count] : counts) count = 1;
    StockManager::Instance()->LoadStockData(counts);
    Ledger().SetMoney(0);
    play->Move("Salmon Station");
    play->Wait(0.3f);
    EXPECT_TRUE(play->Shows("Salmon x1"));

    play->Click("Salmon Station");
    const Vec3 mat = GameObject::Find("Sushi Mat")->Position();
    play->Click(Target::InWorld(mat));
    play->Click(Target::InWorld(mat + Vec3(2, 0, 0)));
    EXPECT_TRUE(play->Shows("Not enough money!"));
    play->Wait(2);
    EXPECT_FALSE(FindFirst<FloatingTextAnimation>());
}

TEST_F(CorePlay, TheSpeedKeysChangeGameTimeAndHHidesTheControlsWhileHeld) {
    // Three steps up and one back make two steps from normal speed, which is a scale of 4.
    for (int press = 0; press < 3; ++press) TapWithShift(Key::RightArrow);
    TapWithShift(Key::LeftArrow);
    EXPECT_EQ(Time::Scale(), 4);
    TapWithShift(Key::Digit0);
    EXPECT_EQ(Time::Scale(), 1);

    const CanvasGroup& controls = *GameCanvas::Instance()->GetComponent<CanvasGroup>();
    play->KeyDown(Key::H);
    // No wait follows the key events, so the alpha has to change by the time they return.
    EXPECT_EQ(controls.Alpha(), 0);
    play->KeyUp(Key::H);
    EXPECT_EQ(controls.Alpha(), 1);
}

TEST_F(CorePlay, EscapeClosesTheBookThenPausesWithoutChangingTheStateAndSilencesTheSpeedKeys) {
    GoTo(SushiAreaType::Kitchen);
    RecipeBookUI::Instance()->Open();
    play->Tap(Key::Escape);
    play->Wait(0.5f);
    EXPECT_FALSE(RecipeBookUI::Instance()->IsOpen() || PauseManager::IsGamePaused());

    play->Tap(Key::Escape);
    // Shift with 0 sets the scale to 1 in a running game, so a scale that stays 0 shows that the
    // pause ignores the key.
    TapWithShift(Key::Digit0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(GameManager::Instance()->IsPaused() && GameManager::Instance()->IsPlaying());
}

TEST_F(CorePlay, EscapeInAShopOpensTheMapAndOnTheMapPauses) {
    SushiAreaController::Instance()->ChangeArea(SushiAreaType::Grocery);
    WaitForCurtain();
    play->Tap(Key::Escape);
    play->Wait(1.5f);
    EXPECT_TRUE(SushiBarMapPanel::Instance()->IsOpen() && !PauseManager::IsGamePaused());
    play->Tap(Key::Escape);
    EXPECT_TRUE(PauseManager::IsGamePaused());
}

TEST_F(CorePlay, TheDevelopersActionsGiveMoneyAndEndTheDayAndTheNextDayResumesPlay) {
    const float before = Ledger().GetTotalMoney();
    play->Tap(Key::M);
    ChooseDeveloperAction("Add Money +100");
    // The menu's action adds 100 of the 600, so the M key accounts for the other 500.
    EXPECT_EQ(Ledger().GetTotalMoney(), before + 600);

    ChooseDeveloperAction("End Day");
    const GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(play->WaitUntil([&] { return game.CurrentState() == GameState::DayEnd; }, 5));
    // The slot has to be active before the day starts, because starting it writes the save that is
    // read back below.
    SushiSaveManager::SetActiveSlot(0);
    DayManager::Instance()->StartNewDay();
    EXPECT_TRUE(game.IsPlaying() && game.PreviousState() == GameState::DayEnd);
    EXPECT_EQ(SushiSaveManager::ReadSlot(0)->currentDay, 2);
}

TEST_F(CorePlay, ADirtyDishWaitingForTheWashIsNotLostBySaving) {
    const StockManager& stock = *StockManager::Instance();
    const int owned = stock.GetTotalPlateStock();
    const LogCapture log;
    ChooseDeveloperAction("Spawn Dirty Dish");
    ChooseDeveloperAction("Spawn Dirty Cup");
    EXPECT_TRUE(log.Has("[SpawnDirtyCup] TAMAMLANDI"));
    // The spawned dish takes one plate out of the stock, and the cup takes none. Loading the save
    // has to count that plate again.
    EXPECT_EQ(stock.GetTotalPlateStock(), owned - 1);

    ASSERT_TRUE(SushiSaveManager::SaveToSlot(0) && SushiSaveManager::LoadAndApply(0));
    EXPECT_EQ(stock.GetTotalPlateStock(), owned);
}

TEST_F(CorePlay, ASavedGameComesBackAfterTheProgramRestarts) {
    // Looks the managers up at each call, so the same function reads the state before the restart
    // and after it.
    const auto progress = [] {
        const auto& unlocks = *ProgressionManager::Instance();
        const auto& stock = *StockManager::Instance();
        return std::tuple(Ledger().GetCurrentDay(), Ledger().GetTotalMoney(), unlocks.GetUnlockedRecipeIDs(),
                          unlocks.GetUnlockedIngredientIDs(), unlocks.GetUnlockedDrinkIDs(),
                          unlocks.GetUnlockedToolIDs(), stock.GetAllStockData().Values(),
                          stock.GetAllHerbStockData().Values(), stock.CupStock());
    };
    DayManager::Instance()->SetDay(9);
    ProgressionManager::Instance()->ForceUnlockUpToDay(9);
    Ledger().SetMoney(4321.5f);
    StockManager::IngredientCounts counts = StockManager::Instance()->GetAllStockData();
    // Spreads the counts over 0 to 4, so that a mix-up between ingredients shows: id 7 gets 2 and
    // id 10 gets 0.
    for (auto& [id, count] : counts) count = id % 5;
    StockManager::Instance()->LoadStockData(counts);
    const auto saved = progress();
    ASSERT_TRUE(SushiSaveManager::SaveToSlot(3));

    Restart();
    // The save is applied before the scene starts, so the scene has to build itself from the
    // loaded state.
    ASSERT_TRUE(SushiSaveManager::LoadAndApply(3));
    StartRestaurant({.firstScene = "Game", .tutorialEnabled = false});
    play->Wait(0.5f);
    EXPECT_EQ(progress(), saved);
}

}  // namespace

}  // namespace game
