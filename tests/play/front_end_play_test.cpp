/*
 * Plays the menus, pauses, settings and save slot by clicks and keys, then reads the game's
 * singletons to see what came of it. Each test begins at the main menu with a mouse and no
 * tutorial, because the fixture launches in its constructor; a test that needs another device, the
 * tutorial or a prepared save file launches again. The helper lambdas fetch the singletons on each
 * call, so they can be reused after a launch or a change of scene.
 */
#include <filesystem>

#include "common/core/ledger/event_data_manager.h"
#include "common/persistence/preferences/save.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "play/restaurant_play.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/core/game_canvas.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/frontend/settings.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

class FrontEndPlay : public RestaurantPlay {
protected:
    FrontEndPlay() { Launch(PointerDevice::Mouse, {.tutorialEnabled = false}); }

    static std::string SelectedName() { return EventSystem::Selected() ? EventSystem::Selected()->Name() : ""; }
};

TEST_F(FrontEndPlay, TheKeysStartOnResumeInEveryPauseAndOnContinueOnceThereIsASave) {
    EXPECT_EQ(SelectedName(), "New Game");
    StartNewGame();
    for (int pause = 0; pause < 2; ++pause) {
        // H is held while Escape pauses the game. Enter then follows without moving the selection,
        // so it resumes only if Resume was selected, and the canvas must be at full alpha again.
        // The second round shows that the first left no other selection behind.
        play->KeyDown(Key::H);
        play->Tap(Key::Escape);
        play->KeyUp(Key::H);
        ASSERT_TRUE(PauseManager::IsGamePaused());
        play->Tap(Key::Enter);
        EXPECT_FALSE(PauseManager::IsGamePaused());
        EXPECT_EQ(GameCanvas::Instance()->GetComponent<CanvasGroup>()->Alpha(), 1);
    }
    SaveAndQuit();
    EXPECT_EQ(SelectedName(), "Continue");
}

TEST_F(FrontEndPlay, CancelFromAnyDeviceWithAListOpenClosesItAndGoesBack) {
    // Each device gets a launch of its own, so the gamepad round inherits no open page or
    // selection.
    for (const PointerDevice device : {PointerDevice::Mouse, PointerDevice::Gamepad}) {
        Launch(device, {.tutorialEnabled = false});
        for (const char* control : {"Settings", "Language"}) play->Click(control);
        const Ref<Dropdown> languages = Settings::Instance()->Language;
        ASSERT_TRUE(languages->IsOpen());
        play->Tap(Key::Escape);
        EXPECT_FALSE(languages->IsOpen());
        EXPECT_FALSE(languages->IsActiveAndEnabled()) << "the settings page is closed";
        EXPECT_TRUE(Target("New Game").Find());
    }
}

TEST_F(FrontEndPlay, EachInputDeviceHasItsOwnPicturesAndAResetForgetsTheChoice) {
    for (const char* control : {"Settings", "Controls"}) play->Click(control);
    const Settings& settings = *Settings::Instance();
    std::vector<SpritePtr> pictures;
    // AddUnique drops a picture already in the list, so four entries at the end mean that no two
    // of the devices 0 to 3 share one.
    for (int device = 0; device < 4; ++device) {
        settings.InputDevice->SetValue(device);
        AddUnique(pictures, settings.ControlButtons[1]->ControlImage->GetSprite());
    }
    EXPECT_EQ(pictures.size(), 4u);

    for (const char* control : {"General", "Reset Settings"}) play->Click(control);
    EXPECT_EQ(Save::ReadInt("inputMode", 0), 0);
    EXPECT_TRUE(Target("New Game").Find());
}

TEST_F(FrontEndPlay, APlayerWhoseGameCannotBeSavedIsOfferedAWayOut) {
    StartNewGame();
    // From here on saving to the slot fails. The way out must be absent before the failed attempt
    // and present after it.
    BlockTheFirstSlot();
    play->Tap(Key::Escape);
    EXPECT_FALSE(Target("Quit Without Saving").Find());
    play->Click("Save and Quit");
    errors.Clear();
    play->Click("Quit Without Saving");
    play->Wait(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(FrontEndPlay, NothingOfOneGameLeaksIntoTheNextOfTheSameRun) {
    // One tuple holds the whole state, so a single comparison covers it. Ingredient counts follow
    // the order of allIngredients, which makes two snapshots comparable position by position.
    const auto progress = [] {
        const auto& unlocks = *ProgressionManager::Instance();
        auto& stock = *StockManager::Instance();
        std::vector<int> counts;
        for (const IngredientData* ingredient : KitchenManager::Instance()->allIngredients)
            counts.push_back(stock.GetStock(ingredient));
        const auto& ledger = *EventDataManager::Instance();
        return std::tuple(ledger.GetCurrentDay(), ledger.GetTotalMoney(), unlocks.GetUnlockedRecipeIDs(),
                          unlocks.GetUnlockedIngredientIDs(), unlocks.GetUnlockedDrinkIDs(),
                          unlocks.GetUnlockedToolIDs(), counts, stock.GetAllHerbStockData().Values(),
                          stock.GetTotalPlateStock(), stock.CupStock(), stock.GetMaxStockOverrides().Values(),
                          stock.GetHerbMaxStockOverrides().Values());
    };
    const auto playOnWithoutSaving = [this] {
        DayManager::Instance()->SetDay(25);
        ProgressionManager::Instance()->ForceUnlockUpToDay(25);
        EventDataManager::Instance()->SetMoney(7);
        StockManager& stock = *StockManager::Instance();
        // This is a copy, so setting its counts to 1 changes nothing until they are loaded back as
        // stock and as limits.
        StockManager::IngredientCounts counts = stock.GetAllStockData();
        for (auto& [id, count] : counts) count = 1;
        stock.LoadStockData(counts);
        stock.LoadMaxStockOverrides(counts);
        stock.UseCupStock();
        play->Tap(Key::Escape);
        Menu::Instance()->GaveUpReturnToMainMenu();
        play->Wait(0.5f);
    };
    StartNewGame();
    const auto fresh = progress();
    playOnWithoutSaving();
    StartNewGame();
    EXPECT_EQ(progress(), fresh);

    // The second game still equals the fresh one when it is saved, so the same snapshot serves to
    // show that Continue forgets what was played after the save.
    ASSERT_TRUE(SushiSaveManager::SaveCurrentGame());
    playOnWithoutSaving();
    ContinueGame();
    EXPECT_EQ(progress(), fresh);
}

TEST_F(FrontEndPlay, TutorialProgressOutlastsARestartButNotANewGame) {
    const auto completed = [] { return TutorialManager::Instance()->GetCompletedStepIDs(); };
    Launch(PointerDevice::Mouse, {});
    StartNewGame();
    TutorialManager::Instance()->LoadCompletedStepIDs({1, 2, 3});
    SaveAndQuit();

    Launch(PointerDevice::Mouse, {});
    ContinueGame();
    EXPECT_THAT(completed(), testing::UnorderedElementsAre(1, 2, 3));
    // Saved again with steps 1 to 3 done, so the new game starts while the slot still holds that
    // progress.
    SaveAndQuit();
    StartNewGame();
    EXPECT_THAT(completed(), testing::IsEmpty());
}

TEST_F(FrontEndPlay, TheSeasonIsHeardOnTheMapAndFallsSilentInAPause) {
    StartNewGame();
    SushiBarMapPanel::Open();
    play->Wait(2);
    const AudioSource& season = *GameObject::Find("SeasonalAmbient")->GetComponent<AudioSource>();
    EXPECT_EQ(season.clip->name, "ambience/spring");
    // Day 11 is already summer, and the clip must change at once, with no wait in between.
    EventDataManager::Instance()->SetDay(11);
    EXPECT_EQ(season.clip->name, "ambience/summer");

    play->Tap(Key::Escape);
    EXPECT_FALSE(season.IsPlaying());
    play->Tap(Key::Escape);
    EXPECT_TRUE(season.IsPlaying());
}

TEST_F(FrontEndPlay, ASlotFullOfNonsenseIsPlayedAndSavedWithoutACrash) {
    // Written before the launch, so the program finds it on starting. The values lie at the ends
    // of their types or outside sensible ranges, such as the largest int for the day and negative
    // stocks and limits.
    ASSERT_TRUE(WriteFile(DataPath("SaveSlot_0.json"), R"({
        "slotIndex": -4, "saveDate": "?", "saveTimestamp": 9223372036854775807, "difficulty": 3, "currentDay": 2147483647, "totalMoney": 3e38,
        "unlockedRecipeIDs": [-1, 0, 999999], "unlockedIngredientIDs": [-7, 2147483647], "unlockedDrinkIDs": ["", "?"],
        "unlockedToolIDs": ["?"], "unlockedSideDishIDs": [-1], "stockKeys": [1, 2, -9],
        "stockValues": [-2147483648, 2147483647, 1], "herbStockKeys": ["?"], "herbStockValues": [-3],
        "plateStockTiers": [0, 1, 77, -1], "plateStockAmounts": [2147483647, 0, 4, 4], "cupStock": 2147483647,
        "completedTutorialIDs": [-1, 99999], "maxStockKeys": [1, 2], "maxStockValues": [0, -4],
        "herbMaxStockKeys": ["?"], "herbMaxStockAmounts": [0]})"));
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    ContinueGame();
    play->Wait(20);
    GoTo(SushiAreaType::Kitchen);
    DayManager::Instance()->ForceEndDay();
    play->Wait(5);
    DayManager::Instance()->StartNewDay();
    play->Wait(2);
    SaveAndQuit();
    ContinueGame();
    // 3e38 is far above the largest int, 2147483647, so the balance must be limited on its way to
    // an int and not turn negative.
    EXPECT_GT(EventDataManager::Instance()->GetTotalMoneyInt(), 0);
}

}  // namespace
}  // namespace game
