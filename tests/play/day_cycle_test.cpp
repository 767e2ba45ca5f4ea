/*
 * Plays the evening and the morning after it: closing time, cleaning up, the summary, the city map
 * with its bill and shops, and the start of the next day with its season, recipes and save. The
 * fixture jumps to a chosen day with the unlocks that belong to it, and its helpers then walk the
 * evening in order, from the clock through the summary to the map. They build on one another, so
 * each expects the screen that the one before it leaves. Other tests measure the layout of panels,
 * in several languages where the wording matters.
 */
#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tool_tip_info_pop_up.h"
#include "common/core/tooltips/tooltip_system.h"
#include "common/frontend/localization/stored_language.h"
#include "driver/screen_survey.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play/restaurant_play.h"
#include "players/restaurant/menus.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/bills/bill_panel.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/panels/end_day_button_handler.h"
#include "restaurant/day/panels/sliding_notice.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/day/seasons/summer_mechanic.h"
#include "restaurant/day/status/in_game_stats_ui.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/day/today.h"
#include "restaurant/dishwashing/tables/table_dirt.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/rice/rice_cooker.h"
#include "restaurant/stations/tea/tea_herb_station.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "scenes/common/palette.h"
#include "scenes/common/ui_kit.h"

namespace game {
namespace {

class DayCycle : public RestaurantPlay {
protected:
    // Counted from zero, while the menu's buttons count from one: this slot is the button "Slot3".
    static constexpr int SLOT = 2;

    /// The morning of that day, with all that the days so far have brought.
    void Begin(int day, float money, PointerDevice device = PointerDevice::Mouse, bool withTutorial = false,
               bool inHost = false) {
        Launch(device, {.firstScene = "Game", .tutorialEnabled = withTutorial, .withHost = inHost});
        SushiSaveManager::SetActiveSlot(SLOT);
        DayManager::Instance()->SetDay(day);
        for (const DayProgressionData* plan : Progression().dayConfigs) {
            // Relies on the plans being in ascending order of day, since the first later one ends
            // the loop.
            if (plan->dayNumber > day) break;
            for (const ToolData* tool : plan->unlockTools) Progression().UnlockTool(tool);
            for (const SushiRecipeData* recipe : plan->unlockRecipes) {
                // Unlocks a recipe's ingredients along with it, so that the bar can make what it
                // has learned.
                for (const IngredientData* item : recipe->GetIngredients()) Progression().UnlockIngredient(item);
                Progression().UnlockRecipe(recipe);
            }
        }
        EventDataManager::Instance()->SetMoney(money);
    }

    static ProgressionManager& Progression() { return *ProgressionManager::Instance(); }
    static int Balance() { return EventDataManager::Instance()->GetTotalMoneyInt(); }
    static int RicePerCook() { return FindFirst<RiceCooker>()->ricePerCook; }

    /// Of the first seat. Returns the number of stains.
    static int WipeTheTable() {
        const std::vector<TableDirt*> stains = FindAll<TableDirt>();
        // Reports each stain as cleaned to the first seat's zone instead of wiping with the
        // pointer. Every stain found goes to that zone, so the tests that use this dirty no other
        // seat.
        for (TableDirt* stain : stains) TableDirtZone::GetZoneBySeat(0)->OnDirtCleaned(*stain);
        return Count(stains);
    }

    /// The closing notice shows and leaves each of these controls, which show too, uncovered.
    static void ExpectTheNoticeBeside(std::initializer_list<const char*> controls) {
        const std::optional<Rect> notice = playtest::FindOnScreen(*GameObject::Find("ClosingNotice"));
        ASSERT_TRUE(notice);
        for (const char* control : controls) {
            // A control that does not exist and one that is off the screen both end in the
            // assertion below, which names it.
            const GameObject* beside = GameObject::Find(control);
            const std::optional<Rect> place = beside ? playtest::FindOnScreen(*beside) : std::nullopt;
            ASSERT_TRUE(place) << control;
            EXPECT_FALSE(notice->Overlaps(*place)) << control;
        }
    }
    void RunOutTheClock() {
        // At a thousand times the speed, a day of about four minutes is over in about a quarter of
        // a second, well inside the limit of 2 s.
        DayManager::Instance()->SetDayTimerMultiplier(1000);
        play->WaitFor("Ended", 2);
    }
    void ConfirmSummary() {
        // The summary comes up about two seconds after the last work is done, and OK cannot be
        // pressed before that.
        play->Wait(2.1f);
        play->Click("OK");
        play->Wait(0.7f);
    }
    void OpenMap() {
        play->Click("City Map");
        WaitForCurtain();
        // An assertion in a helper ends only the helper. The test goes on with the failure
        // recorded.
        ASSERT_TRUE(IsCityMapOpen());
    }
    // Needs a bar without customers, dirty plates or stains. With any of them left the summary is
    // held back, and there is no OK to press.
    void CloseTheDay() {
        RunOutTheClock();
        ConfirmSummary();
        OpenMap();
    }
    /// A building of the map.
    void Visit(const char* building) {
        play->Click(building);
        play->Wait(1.5f);
    }
    /// On the evening of day 4, in that language, with that much money.
    void OpenTheBill(const char* language, float money) {
        Restart(PointerDevice::Mouse);
        // Stored between the restart and the start, so that the game comes up in this language.
        StoreLanguage(language);
        StartRestaurant({.firstScene = "Game", .tutorialEnabled = false});
        play->Wait(0.1f);
        SushiSaveManager::SetActiveSlot(SLOT);
        DayManager::Instance()->SetDay(4);
        EventDataManager::Instance()->SetMoney(money);
        // Ends the day directly, without the clock, and allows three seconds for the summary to
        // arrive.
        DayManager::Instance()->ForceEndDay();
        play->Wait(3);
        ConfirmSummary();
        SushiBarMapPanel::Open();
        WaitForCurtain();
        Visit("House");
    }
    void PanEast() {
        // Dragging the map 700 pixels to the left brings the buildings further east, such as the
        // tool shop, into view.
        play->Drag(Target::Pixel(1500, 950), Target::Pixel(800, 950));
        play->Wait(1);
    }
    // Needs the open map and enough money, as the button cannot settle a bill that is out of
    // reach.
    void PayTheBill() {
        Visit("Home");
        play->Click("Pay");
        play->Wait(1);
    }
    /// As Continue does, in the running program.
    void Continue() {
        // Applied before the scene is loaded, so that the new scene builds itself from the saved
        // state.
        ASSERT_TRUE(SushiSaveManager::LoadAndApply(SLOT));
        Scenes::Load("Game");
        play->Wait(0.7f);
    }
};

TEST_F(DayCycle, TheClosingNoticeLeadsToTheLastCustomerAndTheSummaryCountsTheDay) {
    // The fraction is there to show that the balance is cut and not rounded: 1234.9 reads "1,234".
    Begin(4, 1234.9f, PointerDevice::Mouse, false, true);
    play->Move("Timer");
    play->Wait(0.5f);
    play->Expect("1,234");
    play->Expect("3 minutes 59 seconds remaining");
    // Cooked rice cannot be bought but can be cooked, so it is worth a warning; what is grilled or fried to order is
    // not.
    const auto idOf = [](std::string_view name) { return Catalogue::Shipped().FindIngredient(name)->ingredientID; };
    StockManager::Instance()->LoadStockData({{idOf("Tuna"), -2}, {idOf("Rice"), 4}});
    // The tracker is fed by hand, so the summary's numbers are known: the completed order gives
    // the ¥230 earned, and the delivered plate gives the red line's ¥200. The gold line stays a
    // dash.
    DaySummaryTracker::Instance()->RecordPlateDelivered(PlateTier::Red, 200);
    DaySummaryTracker::Instance()->RecordOrderCompleted(230);
    // This customer is never served and becomes the failed order of the summary. Until they leave,
    // the bar waits for them after closing time.
    CustomerManager::Instance()->SpawnCustomer();
    GoTo(SushiAreaType::Kitchen);
    RunOutTheClock();
    play->Wait(1);
    EXPECT_FALSE(play->Shows("Shop is closed!"));

    GoTo(SushiAreaType::Dish);
    play->Wait(1);
    play->Expect("Waiting for customers to leave...");
    ExpectTheNoticeBeside({"InGameStatsCanvas/Timer", "CancelCanvas/Cancel", "RewardMoney", "RewardCustomer"});
    // The notice is also a way there: pressing it leads to the area where the remaining work is,
    // here the counter.
    play->Click("ClosingNotice");
    play->Wait(1.5f);
    EXPECT_EQ(CurrentSushiArea(), SushiAreaType::Order);
    EXPECT_FALSE(play->Shows("Shop is closed!"));

    // The customer has to run out of patience first, which may take a good part of this limit.
    ASSERT_TRUE(play->WaitUntil([] { return DayManager::Instance()->IsWaitingForCleanup(); }, 200));
    // The notice has to follow the player out of the bar, so it is checked in a shop and on the
    // map, beside the controls each of them shows.
    SushiBarMapPanel::Open();
    WaitForCurtain();
    Visit("Grocery");
    play->Expect("Let's clean the dirts");
    ExpectTheNoticeBeside({"OpenMapButton", "CancelCanvas/Cancel"});
    OpenMap();
    play->Expect("Let's clean the dirts");
    ExpectTheNoticeBeside({"DailyTasks", "RewardMoney", "RewardCustomer", "CancelCanvas/Cancel"});
    // Also makes sure that there were stains to wipe. Without them the summary would not have been
    // waiting for this.
    EXPECT_GT(WipeTheTable(), 0);
    play->Wait(2.1f);
    for (const char* line : {"Day 4 Completed!", "Orders Completed: 1", "Orders Failed: 1", "Total Orders: 1",
                             "Money Earned: ¥230", "Red Plates: x1  (¥200)", "Gold Plates: -", "-2 left", "4 left"}) {
        EXPECT_TRUE(play->Shows(line)) << line;
    }
    EXPECT_FALSE(play->Shows("Grilled"));
}

TEST_F(DayCycle, TheNoticeLeadsToAnUndriedPlateAndThenToAStain) {
    Begin(2, 1000);
    ServingPlate& plate = *FindFirst<ServingPlate>();
    // Both kinds of work are left before the clock runs out. The notice names the dishes first and
    // turns to the stains once they are done.
    plate.SetDirtyDish(true);
    TableDirtZone::GetZoneBySeat(0)->SpawnDirt();
    RunOutTheClock();
    play->Wait(1);
    play->Expect("Let's wash the dishes");
    play->Click("ClosingNotice");
    play->Wait(1.5f);
    EXPECT_EQ(CurrentSushiArea(), SushiAreaType::Dish);
    // The summary must not come up while a stain is still left.
    EXPECT_FALSE(DaySummaryPanel::IsBlockingInput());

    // Drying is the last step of the washing, so the plate counts as washed from here on.
    plate.SetDried(true);
    play->Wait(1);
    play->Expect("Let's clean the dirts");
    play->Click("ClosingNotice");
    play->Wait(1.5f);
    EXPECT_EQ(CurrentSushiArea(), SushiAreaType::Order);
    EXPECT_FALSE(DaySummaryPanel::IsBlockingInput());

    // Wiping the last stain is what lets the summary come. The number wiped is kept to compare
    // with its line.
    const int stains = WipeTheTable();
    play->Wait(2.1f);
    play->Expect(Format("Stains Wiped: {0}", stains));
    play->Expect("Plates Washed: 1");
}

TEST_F(DayCycle, TheStatusDisplayOffersTheBookInTheKitchenAndDoesNotRepeatANotice) {
    Begin(1, 1000);
    // Outside the kitchen the button cannot be found at all.
    EXPECT_FALSE(Target("RecipeBookButton").Find());
    GoTo(SushiAreaType::Kitchen);
    play->Click("RecipeBookButton");
    EXPECT_TRUE(RecipeBookUI::Instance()->IsOpen());

    // Counts the notices on show by the name that their labels share.
    const auto countNotices = [] { return std::ranges::count(FindAll<Label>(), "DishNotifText", &Label::Name); };
    InGameStatsUI& stats = *InGameStatsUI::Instance();
    for (const char* message : {"Station is full", "Station is full", "No space in the rack"}) {
        stats.SpawnDishNotification(message, colors::RED);
    }
    // The second "Station is full" is dropped while the first is still showing, so three calls
    // leave two notices.
    EXPECT_EQ(countNotices(), 2);
    play->Wait(2);
    stats.SpawnDishNotification("Station is full", colors::RED);
    // Two seconds later the earlier notices are gone, so the same message may appear again, and it
    // is the only one.
    EXPECT_EQ(countNotices(), 1);
}

TEST_F(DayCycle, TheBooksSeasonTabsStayClearOfTheBarAboveIt) {
    // Day 35 is the fifth day of winter, the year's last season.
    Begin(35, 1000);
    GoTo(SushiAreaType::Kitchen);
    const GameObject* caption = GameObject::Find("GameCanvas/OverBusiness/Face/Caption");
    // The caption has to be visible before the book opens, or finding it hidden later would prove
    // nothing.
    ASSERT_TRUE(caption && playtest::FindOnScreen(*caption));
    play->Click("RecipeBookButton");
    play->Wait(1);
    for (const char* above : {"InGameStatsCanvas/Date", "InGameStatsCanvas/Timer", "GameCanvas/OverBusiness",
                              "CancelCanvas/Cancel", "RecipeBookButton", "InGameStatsCanvas/Balance"}) {
        const Rect button = RectTransform::Of(*GameObject::Find(above)).ScreenRect();
        // Every tab is compared with every control of the bar, and a failure names the pair.
        for (const Ref<Button>& tab : RecipeBookUI::Instance()->seasonTabs.values) {
            EXPECT_FALSE(RectTransform::Of(*tab).ScreenRect().Overlaps(button)) << above << " " << tab->Object().Name();
        }
    }

    // The words on the button that closes for today are not left peeking out between the tabs, and they are back once
    // the book is closed.
    if (const std::optional<Rect> shown = playtest::FindOnScreen(*caption)) {
        for (const Ref<Button>& tab : RecipeBookUI::Instance()->seasonTabs.values) {
            EXPECT_FALSE(RectTransform::Of(*tab).ScreenRect().Overlaps(*shown)) << tab->Object().Name();
        }
    }
    play->Click(*RecipeBookUI::Instance()->closeButton);
    play->Wait(1);
    // Hiding the caption lasts only as long as the book is open.
    EXPECT_TRUE(playtest::FindOnScreen(*caption));
}

/// A press at its middle would reach it: nothing is drawn over it.
bool IsUncovered(const char* path) {
    const GameObject& object = *GameObject::Find(path);
    const std::optional<Rect> place = playtest::FindOnScreen(object);
    const GameObject* reached = place ? playtest::FindPressTarget(place->Center()) : nullptr;
    // The press may land on a part inside the object, such as its caption, and that counts as
    // reaching it. An object that is not on the screen counts as covered.
    return reached && reached->IsWithin(object);
}

/// The mean brightness, 0 to 255, of what the frame shows of an object.
float BrightnessOf(const char* path) {
    // Throws if the object is not on the screen, which fails the test at once.
    const Rect place = playtest::FindOnScreen(*GameObject::Find(path)).value();
    const Bitmap frame = CaptureFrame();
    float sum = 0;
    int count = 0;
    // The upper edges are left out: a rectangle from 10 to 14 covers the four rows 10 to 13.
    for (int y = RoundToInt(place.min.y); y < RoundToInt(place.max.y); ++y) {
        for (int x = RoundToInt(place.min.x); x < RoundToInt(place.max.x); ++x) {
            const Pixel pixel = frame.At(x, y);
            // The three channels count alike, so a pixel of 30, 60 and 90 adds 60.
            sum += (pixel.r + pixel.g + pixel.b) / 3.f;
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

TEST_F(DayCycle, ThePauseButtonIsDimmedByThePauseMenusBackdropAndStillResumesTheGame) {
    constexpr const char* PAUSE = "CancelCanvas/Cancel";
    Begin(4, 1000);
    // Measured before the pause as the reference: a button at 200 has to fall below 130 under the
    // backdrop.
    const float bright = BrightnessOf(PAUSE);
    play->Click(PAUSE);
    // Takes the pointer off the button, so that it is not measured in the look it has under the
    // pointer.
    play->Move(Target::Pixel(960, 540));
    play->Wait(1);
    ASSERT_TRUE(PauseManager::IsGamePaused());
    // The backdrop lets 40 % of what lies under it through, over a dark colour of its own; faded as much, the button
    // shows a little of the dimmed bar behind it.
    EXPECT_LT(BrightnessOf(PAUSE), bright * 0.65f) << "The pause button stays bright over the pause menu's backdrop";
    play->Click(PAUSE);
    play->Wait(1);
    EXPECT_FALSE(PauseManager::IsGamePaused());
}

TEST_F(DayCycle, ThePauseButtonLiesUnderTheSummarysBackdropLikeTheRestOfTheBar) {
    constexpr const char* PAUSE = "CancelCanvas/Cancel";
    Begin(4, 1000);
    // Shows that the button can be reached at first, so that the summary is what covers it below.
    ASSERT_TRUE(IsUncovered(PAUSE));
    RunOutTheClock();
    play->Wait(2.1f);
    EXPECT_FALSE(IsUncovered(PAUSE));
    EXPECT_FALSE(IsUncovered("InGameStatsCanvas/Date"));

    // Paused over the summary, it resumes the game as ever.
    play->Tap(Key::Escape);
    play->Wait(0.5f);
    ASSERT_TRUE(PauseManager::IsGamePaused());
    EXPECT_TRUE(IsUncovered(PAUSE));
    play->Click(PAUSE);
    play->Wait(0.5f);
    EXPECT_FALSE(PauseManager::IsGamePaused());
    // Resuming brings back the summary's backdrop, and the button goes under it again until the
    // summary is confirmed.
    EXPECT_FALSE(IsUncovered(PAUSE));

    ConfirmSummary();
    EXPECT_TRUE(IsUncovered(PAUSE));
}

TEST_F(DayCycle, APlacesHintGoesWithTheClickThatOpensItsWindow) {
    Begin(4, 2000);
    CloseTheDay();
    play->Move("Home");
    play->Wait(0.5f);
    ASSERT_TRUE(play->Shows("Pay today's bill."));
    play->Click("Home");
    // The pointer still rests on the building, so the hint has to go because of the click and not
    // because the pointer left.
    play->Wait(1);
    ASSERT_TRUE(BillPanel::Instance()->IsOpen());
    EXPECT_FALSE(play->Shows("Pay today's bill."));

    play->Move("Grocery");
    play->Wait(0.5f);
    EXPECT_TRUE(play->Shows("Buy ingredients and tea herbs."));
}

TEST_F(DayCycle, TheUnpaidBillWarningLeavesByItselfAfterTwoAndAHalfSecondsInPlace) {
    Begin(4, 2000);
    CloseTheDay();
    play->Click("Sushi Bar");
    const Ref<SlidingNotice> warning = BillPanel::Instance()->warningBox;
    // The waits below count from the step on which the notice first shows. Its times add up to
    // 3.55 s, so it is still there after 3.45 s and gone after 3.65 s.
    ASSERT_TRUE(RunUntil([&] { return warning->IsShowing(); }, 2));
    // 0.2 s before it moves, 0.5 s to rise, 2.5 s in place and 0.35 s to sink.
    play->Wait(3.45f);
    EXPECT_TRUE(warning->IsShowing());
    play->Wait(0.2f);
    EXPECT_FALSE(warning->IsShowing());
}

/// There is no debt and no game over: an evening whose bill is out of reach says how to go on, and going on so plays
/// the day again with the money kept.
TEST_F(DayCycle, AnEveningWhoseBillIsOutOfReachSaysHowToPlayTheDayAgain) {
    constexpr const char* HINT = "Play the day again to earn more: pause, choose Save and Quit, then Continue.";
    // 300 is less than this evening's bill, while the 5000 given further down covers it.
    Begin(4, 300);
    CloseTheDay();
    Visit("Home");
    play->Expect("Not enough money!");
    play->Expect(HINT);
    play->Shot("out-of-reach.png");
    play->Click("Paper/Close");
    play->Wait(0.5f);

    playtest::SaveAndQuit(*play);
    play->Click("Continue");
    // The button's number is one above the slot's index, here "Slot3".
    play->Click(Format("Slot{0}", SLOT + 1));
    ASSERT_TRUE(play->WaitUntil([] { return Scenes::ActiveName() == "Game"; }, 10));
    play->Wait(1);
    // Leaving with the bill unpaid does not move the calendar on, and the balance comes back as it
    // was.
    EXPECT_EQ(Today(), 4);
    EXPECT_EQ(Balance(), 300);

    EventDataManager::Instance()->SetMoney(5000);
    CloseTheDay();
    Visit("Home");
    play->Expect("Ready to pay");
    // The advice belongs only to a bill that is out of reach.
    EXPECT_FALSE(play->Shows(HINT));
}

/// The names of the menu's buttons in the bill's word on playing the day again stay whole on their lines in the
/// languages that may break a line between any two characters.
TEST_F(DayCycle, TheBillKeepsTheButtonsItNamesWholeOnTheirLines) {
    // The names of the two buttons as the menu writes them in that language, which the bill has to
    // repeat.
    struct Case {
        const char* language;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"zh_s", {"保存并退出", "继续游戏"}},
        {"zh_t", {"儲存並離開", "繼續遊戲"}},
        {"ja", {"セーブして終了", "つづきから"}},
    };
    // Of the first character that starts at that byte.
    const auto characterAt = [](const std::string& text, size_t byte) {
        // In UTF-8 the bytes that continue a character have the form 10xxxxxx, so counting the
        // others counts characters. With two characters of three bytes before byte 6, the result
        // is 2.
        return static_cast<int>(std::ranges::count_if(text.substr(0, byte), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    for (const Case& one : cases) {
        // The money has to fall short of the bill, or the advice would not be shown.
        OpenTheBill(one.language, 300);
        const GameObject* howToGoOn = GameObject::Find("HowToGoOn");
        ASSERT_TRUE(howToGoOn && howToGoOn->IsActive()) << one.language;
        const TextLayout& layout = howToGoOn->GetComponent<Label>()->Layout();
        const std::string text = layout.PlainText();
        EXPECT_LE(layout.LineCount(), 3) << one.language;
        EXPECT_FALSE(layout.Overflows()) << one.language;
        EXPECT_FALSE(layout.HasMissingGlyph()) << one.language;
        for (const std::string& button : one.buttons) {
            // The name may hold characters that draw nothing, and is found by its first and last characters, each
            // of them three bytes long.
            const size_t byte = text.find(button.substr(0, 3));
            ASSERT_NE(byte, std::string::npos) << one.language << ": " << button << " in " << text;
            // Searches onward from the name's first character, so an earlier use of the last
            // character is not taken for its end.
            const size_t end = text.find(button.substr(button.size() - 3), byte);
            ASSERT_NE(end, std::string::npos) << one.language << ": " << button << " in " << text;
            const int first = characterAt(text, byte);
            const int last = characterAt(text, end);
            // Carets at the same height stand on the same line, so the name was not broken between
            // them.
            EXPECT_EQ(layout.Caret(first).min.y, layout.Caret(last).min.y) << one.language << ": " << button;
        }
    }
}

TEST_F(DayCycle, TheBillsStatusAndHelpKeepClearOfItsRuleAndOfPay) {
    /// Frame pixels between the help's last line and the button.
    constexpr float LEAST_GAP = 8;
    struct Case {
        const char* language;
        float money;
        // Null where the wording is not compared. The layout is checked for that language all the
        // same.
        const char* status;
    };
    const Case cases[] = {
        {"en", 300, "Not enough money!"},
        {"en", 5000, "Ready to pay"},
        {"zh_s", 300, nullptr},
        {"de", 300, nullptr},
        {"ru", 300, nullptr},
    };
    for (const Case& one : cases) {
        OpenTheBill(one.language, one.money);
        const BillPanel& bill = *BillPanel::Instance();
        ASSERT_TRUE(bill.IsOpen()) << one.language;
        const std::optional<Rect> status = bill.statusText->ScreenRect();
        ASSERT_TRUE(status) << one.language;
        if (one.status) {
            EXPECT_EQ(bill.statusText->GetText(), one.status);
        }
        const Rect rule = RectTransform::Of(*GameObject::Find("Bill/Paper/Rule")).ScreenRect();
        // The status has to keep clear of the line printed across the bill, since text lying on it
        // would look crossed out.
        EXPECT_FALSE(status->Overlaps(rule))
            << one.language << ": the rule strikes through " << bill.statusText->GetText();

        const Rect pay = RectTransform::Of(*bill.payButton).ScreenRect();
        const std::optional<Rect> help = bill.howToGoOn->GetComponent<Label>()->ScreenRect();
        // With enough money there is no help text on the screen, and so no gap to measure.
        if (!help) continue;
        // Heights grow upward here, so the help's lower edge is compared with the button's upper
        // one: 200 above 190 leaves 10 and passes.
        EXPECT_GE(help->min.y - pay.max.y, LEAST_GAP) << one.language << ": the help's last line touches Pay";
    }
}

// Runs the long evening once for each pointer device, while the tests of the plain fixture use the
// mouse.
class DayCycleOnEachDevice : public DayCycle, public testing::WithParamInterface<PointerDevice> {};
INSTANTIATE_TEST_SUITE_P(, DayCycleOnEachDevice, EveryDevice(), DeviceName);

TEST_P(DayCycleOnEachDevice, BillAndToolShopLeadToADayThatPresentsItsRecipeAndIsSaved) {
    Begin(12, 3000, GetParam());
    CloseTheDay();
    play->Expect("Today's Tasks (0/3)");
    play->Click("DailyTasks");
    play->Wait(0.6f);
    play->Expect("Unlock Grill");

    // The sushi bar lets the player in only when the evening's duties are done. The first visit
    // asks for the bill, and the second, after paying, names the tool still to be bought.
    Visit("Sushi Bar");
    play->Expect("You must pay your bill");
    play->Click("Pay");
    play->Wait(1);
    EXPECT_FALSE(BillPanel::Instance()->IsOpen());
    Visit("Sushi Bar");
    play->Expect("• Grill");
    play->Click("Paper/Close");
    play->Wait(0.5f);

    PanEast();
    Visit("Tool Shop");
    play->Expect("¥1200");
    play->Move("Frying Pan Shelf");
    play->Wait(0.5f);
    play->Click("Frying Pan Shelf");
    play->Click("Grill Shelf");
    // The evening takes 1700 in all, which leaves 1300 of the 3000.
    EXPECT_EQ(Balance(), 3000 - 500 - 1200);
    OpenMap();
    play->Expect("Today's Tasks (3/3)");
    play->Move("DailyTasks");
    play->Wait(0.6f);

    Visit("Sushi Bar");
    play->Wait(1.5f);
    // Day 13 is the third day of summer, since spring takes the first ten.
    play->Expect("Summer 3");
    play->Expect("Seared Salmon");
    // A press anywhere on the recipe's presentation is enough to dismiss it.
    play->Click(Target::Pixel(960, 700));
    play->Wait(0.5f);
    EXPECT_FALSE(play->Shows("New Recipe!"));

    // Nothing was saved by hand, so this save was written by the start of the new day. The slot
    // has to hold that day and the money left after the purchases.
    const auto saved = SushiSaveManager::ReadSlot(SLOT);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentDay, 13);
    EXPECT_EQ(saved->totalMoney, Balance());

    // Starts the program again, so that the day and the bought grill can come only from the save.
    Launch();
    Continue();
    EXPECT_EQ(Today(), 13);
    EXPECT_NE(FindFirst<Grill>(), nullptr);
}

/// Their cards are too tall for the room above the bench, and come down beside the tool that the pointer rests on,
/// whole on the screen.
TEST_F(DayCycle, AToolsTooltipLiesOnTheScreenClearOfTheToolUnderThePointer) {
    Begin(1, 1000);
    CloseTheDay();
    PanEast();
    Visit("Tool Shop");
    for (const char* tool : {"Grill Shelf", "Frying Pan Shelf"}) {
        play->Move(tool);
        play->Wait(1);
        const ToolTipInfoPopUp* card = TooltipSystem::Instance()->ActivePopup();
        ASSERT_TRUE(card) << tool;
        const std::optional<Rect> goods = playtest::FindOnScreen(*GameObject::Find(tool));
        ASSERT_TRUE(goods);
        // Its lowest and highest corners are both checked against the frame, and a rectangle with
        // these two inside lies inside as a whole.
        const Rect place = card->backgroundRect->ScreenRect();
        EXPECT_FALSE(place.Overlaps(*goods)) << tool;
        EXPECT_TRUE(Screen::FRAME.Contains(place.min) && Screen::FRAME.Contains(place.max)) << tool;
    }
}

TEST_F(DayCycle, TheGrocerySellsNothingThroughTheMapAndItsPurchaseOpensANewSeason) {
    Begin(10, 2000);
    // Taken in spring as the reference. Summer cooks one portion less.
    const int springRice = RicePerCook();
    CloseTheDay();
    PayTheBill();
    Visit("Grocery");
    play->Move("Avocado Shelf");
    play->Wait(0.5f);
    // Remembers the place on the screen, so the purchase below can be made by pressing there.
    const Vec2 avocado = *Target("Avocado Shelf").Find();
    OpenMap();
    const int balance = Balance();
    // Sends the press straight to the shelf's components, past the map that lies over it. The
    // shelf itself has to refuse while the map is open.
    for (Component* part : GameObject::Find("Avocado Shelf")->GetComponents<Component>()) part->OnPointerDown();
    EXPECT_EQ(Balance(), balance);

    Visit("Grocery");
    play->Click(Target::OnScreen(avocado));
    OpenMap();
    Visit("Sushi Bar");
    play->Wait(1);
    play->Expect("Rush Hour");
    // Exactly one less, here and again after loading, shows that the season's change is not
    // applied twice.
    EXPECT_EQ(RicePerCook(), springRice - 1);

    Launch();
    Continue();
    play->Expect("Rush Hour");
    EXPECT_EQ(RicePerCook(), springRice - 1);
    int rushOrders = 0;
    // A chance of 1 makes the order certain to be a rush order, and subscribing before the
    // customer comes makes sure that it is counted.
    SummerMechanic::Active()->rushOrderChance = 1;
    SummerMechanic::Active()->OnRushOrderAssigned.Subscribe([&] { ++rushOrders; });
    CustomerManager::Instance()->SpawnCustomer();
    EXPECT_EQ(rushOrders, 1);
}

/// Buying the last missing ingredient of a recipe teaches it at once, a day early: the book shows it as learned, also
/// when the day is played again.
TEST_F(DayCycle, ARecipeThatAPurchaseCompletesIsLearnedInTheBookAtOnce) {
    const auto bookSays = [](const char* recipe) {
        RecipeBookUI::Instance()->Open();
        std::string page;
        for (const RecipeBookSlot& entry : RecipeBookUI::Instance()->slots) {
            // The text stays empty if no entry has this name, so a missing recipe fails the
            // comparison.
            if (entry.recipeName->PlainText() == recipe) page = entry.descriptionText->PlainText();
        }
        RecipeBookUI::Instance()->Close();
        return page;
    };
    Begin(2, 2000);
    // Until it is learned, the entry names the day that will teach it in place of its description.
    EXPECT_EQ(bookSays("Cucumber Maki"), "This recipe is unlocked on day 3");
    CloseTheDay();
    Visit("Grocery");
    play->Move("Cucumber Shelf");
    play->Wait(1);
    play->Click("Cucumber Shelf");
    EXPECT_TRUE(Progression().IsRecipeUnlocked(Catalogue::Shipped().FindRecipe("Cucumber Maki")));
    EXPECT_EQ(bookSays("Cucumber Maki"), "A river sprite's favourite snack.");

    playtest::SaveAndQuit(*play);
    play->Click("Continue");
    play->Click(Format("Slot{0}", SLOT + 1));
    ASSERT_TRUE(play->WaitUntil([] { return Scenes::ActiveName() == "Game"; }, 10));
    // The day is still 2, so the recipe is known from the purchase and not from the arrival of day
    // 3.
    EXPECT_EQ(Today(), 2);
    EXPECT_EQ(bookSays("Cucumber Maki"), "A river sprite's favourite snack.");
}

/// Each sign of the grocery says what a press on its goods costs before the pointer comes near: the first purchase,
/// and then a batch, in red when the balance falls short.
TEST_F(DayCycle, EachGrocerySignSaysWhatAPressOnItsGoodsCosts) {
    const auto signSays = [](const char* goods) {
        const GameObject* price = GameObject::Find(Format("{0} Place/Sign/Price", goods));
        const bool isShown = price && playtest::FindOnScreen(*price);
        // A sign without a visible price gives an empty text, which is how goods that cannot be
        // bought now are recognised.
        return isShown ? price->GetComponent<Text>()->PlainText() : "";
    };
    const auto isInRed = [](const char* goods) {
        return GameObject::Find(Format("{0} Place/Sign/Price", goods))->GetComponent<Text>()->GetColor() ==
               palette::BAD;
    };
    const IngredientData& nori = *Catalogue::Shipped().FindIngredient("Nori");
    Begin(2, 2000);
    StockManager& stock = *StockManager::Instance();
    // Takes away exactly what is there, which leaves no nori, so there is room for a batch and the
    // sign has a price to show.
    stock.AddStock(&nori, -stock.GetStock(&nori));
    CloseTheDay();
    Visit("Grocery");
    // Cucumber has not been bought yet and shows the price of its first purchase. Nori is already
    // in use and shows that of a batch.
    EXPECT_EQ(signSays("Cucumber"), "¥150");
    EXPECT_EQ(signSays("Nori"), Format("¥{0}", nori.restockPrice));
    EXPECT_FALSE(isInRed("Cucumber"));

    play->Click("Cucumber Shelf");
    EXPECT_EQ(Balance(), 2000 - 150);
    const IngredientData& cucumber = *Catalogue::Shipped().FindIngredient("Cucumber");
    // If the first purchase fills the shelf, nothing more can be bought and the sign is empty.
    // Otherwise it quotes the next batch.
    const bool isFull = stock.GetStock(&cucumber) >= stock.GetMaxStock(&cucumber);
    EXPECT_EQ(signSays("Cucumber"), isFull ? "" : Format("¥{0}", stock.GetRestockQuote(cucumber).price));
    // One yen short of a batch, the smallest shortfall that has to turn the price red.
    EventDataManager::Instance()->SetMoney(nori.restockPrice - 1);
    play->Wait(0.1f);
    EXPECT_TRUE(isInRed("Nori"));
}

TEST_F(DayCycle, EachLaterSeasonIsAnnouncedAndExplainedOnTheDate) {
    // Each is the last day of a season, so the next morning opens autumn, winter, and then the
    // spring of a second year with a rule of its own.
    for (const auto& [lastDay, rule] : {std::pair{20, "By the Book"}, {30, "Chef's Choice"}, {40, "Fresh Start"}}) {
        SCOPED_TRACE(rule);
        Begin(lastDay, 5000);
        CloseTheDay();
        PayTheBill();
        Visit("Sushi Bar");
        EXPECT_TRUE(play->Shows(rule));
        play->Wait(5);
        // The announcement passes within five seconds, so what is seen after the click on the date
        // comes from there.
        EXPECT_FALSE(play->Shows(rule));
        play->Click("Date");
        play->Wait(0.5f);
        EXPECT_TRUE(play->Shows(rule));
        EXPECT_TRUE(play->Shows("Day 1/10"));
    }
}

TEST_F(DayCycle, ANewDaysRecipeStaysClearOfTheSecondMorningsLessonAndOfASeasonsBanner) {
    // The lessons of the first day, marked as done so that the tutorial goes on with the second
    // morning's.
    constexpr int FIRST_DAYS_LESSONS[] = {9001,  90051, 9005,  90060, 90070, 90080, 90085, 90090,
                                          90100, 90110, 90115, 90120, 90125, 90130, 9000};
    // Two things may share the morning with the recipe: the tutorial's panel on day 2 and the
    // season's banner on day 11.
    for (const auto& [lastDay, withIt] : {std::pair{1, "TutorialPanel"}, {10, "SeasonAnnouncement"}}) {
        SCOPED_TRACE(withIt);
        Begin(lastDay, 5000, PointerDevice::Mouse, lastDay == 1);
        if (auto* tutorial = TutorialManager::Instance(); tutorial->tutorialEnabled) {
            tutorial->SkipAllTutorial();
            tutorial->LoadCompletedStepIDs({std::begin(FIRST_DAYS_LESSONS), std::end(FIRST_DAYS_LESSONS)});
        }
        // The list counts from zero, so the entry at this index is the plan of the following day.
        // Having its ingredients already lets the recipe be presented in the morning.
        for (const SushiRecipeData* recipe : Progression().dayConfigs[lastDay]->unlockRecipes) {
            for (const IngredientData* item : recipe->GetIngredients()) Progression().UnlockIngredient(item);
        }
        CloseTheDay();
        PayTheBill();
        Visit("Sushi Bar");
        ASSERT_TRUE(play->Shows("New Recipe!"));
        GameObject* other = GameObject::Find(withIt);
        // Both have to be on show together, or finding them apart would prove nothing.
        ASSERT_TRUE(other && other->IsActive());
        EXPECT_FALSE(RectTransform::Of(*GameObject::Find("NewRecipe"))
                         .ScreenRect()
                         .Overlaps(RectTransform::Of(*other).ScreenRect()));
    }
}

TEST_F(DayCycle, ANewGameAfterAConfirmedSummaryStartsAnOrdinarySpringDay) {
    Begin(1, 1000);
    const int springRice = RicePerCook();
    // The first start served only to read spring's portion. This one launches again in summer, on
    // its fifth day.
    Begin(15, 1000);
    RunOutTheClock();
    ConfirmSummary();
    play->Expect("City Map");

    // The new game begins in the same running program, right after a confirmed summary, so the map
    // button, the season's rule and its rice must not be carried over.
    SushiSaveManager::PrepareNewGame(SLOT);
    Scenes::Load("Game");
    play->Wait(0.5f);
    play->Expect("Spring 1");
    EXPECT_FALSE(play->Shows("City Map"));
    EXPECT_EQ(SummerMechanic::Active(), nullptr);
    EXPECT_EQ(RicePerCook(), springRice);
}

TEST_F(DayCycle, ASeasonAndItsRuleReturnThroughTheMainMenuAndEndWithANewGame) {
    // Starts at the main menu here, so that leaving and continuing go through its own buttons.
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    StartNewGame();
    const int springRice = RicePerCook();
    // Day 23 is the third of autumn, which the date has to say after continuing.
    DayManager::Instance()->SetDay(23);
    Progression().ForceUnlockUpToDay(23);

    SaveAndQuit();
    ContinueGame();
    play->Wait(1);
    play->Expect("Autumn 3");
    play->Expect("By the Book");
    EXPECT_NE(AutumnMechanic::Active(), nullptr);
    EXPECT_EQ(RicePerCook(), springRice - 1);
    EXPECT_TRUE(FindFirst<Grill>());

    SaveAndQuit();
    StartNewGame();
    play->Wait(1);
    play->Expect("Spring 1");
    EXPECT_FALSE(play->Shows("By the Book"));
    // The rule, the rice and the grill belong to the game that was left, and the new one must
    // begin without them.
    EXPECT_EQ(AutumnMechanic::Active(), nullptr);
    EXPECT_EQ(RicePerCook(), springRice);
    EXPECT_FALSE(FindFirst<Grill>());
}

TEST_F(DayCycle, AnOwnedHerbGetsItsJarOnTheMorningThatFirstOffersIt) {
    const TeaHerbData* herb = Catalogue::Shipped().FindHerb("hibiscus");
    // The day before the herb is offered: owning it is not enough to show its jar.
    Begin(herb->requiredDay - 1, 1000);
    Progression().UnlockDrink(herb);
    // Makes the stations take up the new herb, so the jar is hidden because of the day and not
    // because nothing was refreshed.
    DayManager::RefreshAllKitchenStations();
    const auto* jar = FindFirstWhere<TeaHerbStation>([herb](const auto& each) { return each.herbData == herb; });
    ASSERT_TRUE(jar);
    EXPECT_FALSE(jar->spriteRenderer->IsEnabled());

    // No refresh is asked for here, because starting the day has to do it.
    DayManager::Instance()->StartNewDay();
    EXPECT_TRUE(jar->spriteRenderer->IsEnabled());
}

TEST_F(DayCycle, AnEndDayButtonOpensTheMapInTheMiddleOfTheDay) {
    Begin(2, 1000);
    const Canvas& canvas = kit::AddCanvas("EndDayCanvas", 100);
    const Button& button = kit::AddButton(canvas, "EndDay", "OK", kit::Center({280, 76}));
    // The handler is given the canvas it has to hide, and pressing the button both hides it and
    // opens the map, with the clock still running.
    button.Object().AddComponent<EndDayButtonHandler>().endDayCanvas = canvas.Object();
    play->Click("EndDay");
    WaitForCurtain();
    EXPECT_TRUE(IsCityMapOpen());
    EXPECT_FALSE(canvas.Object().IsActive());
}

}  // namespace
}  // namespace game
