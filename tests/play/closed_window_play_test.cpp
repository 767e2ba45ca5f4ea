#include <filesystem>

#include "common/core/ledger/event_data_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/json_record.h"
#include "engine/ui/button.h"
#include "play/restaurant_play.h"
#include "players/restaurant/auto_player.h"
#include "players/restaurant/menus.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/bills/bill_panel.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr const char* PLAYED_AGAIN =
    "The game was closed during day 1, so that day is played again from its start. The money you had then is kept.";
/// The first lesson's, and the one after it.
constexpr int WELCOME = 9001;
constexpr const char* THE_LESSON_AFTER = "Ring the bell to call in a guest.";

/// The program ends otherwise than by the pause menu, as when its window is closed: here the engine ends, through
/// every quit hook, and starts again on the same files.
class ClosedWindow : public RestaurantPlay {
protected:
    static int Balance() { return EventDataManager::Instance()->GetTotalMoneyInt(); }
    static int Day() { return EventDataManager::Instance()->GetCurrentDay(); }
    static std::string SlotText() { return *ReadFile(DataPath("SaveSlot_0.json")); }

    void Begin(bool withTutorial = false) {
        Launch(PointerDevice::Mouse, {.tutorialEnabled = withTutorial});
        StartNewGame();
        play->Wait(1);
    }

    /// By serving guests, until some money is in.
    void Earn() {
        const int before = Balance();
        playtest::AutoPlayer player(*play);
        for (int round = 0; round < 20 && Balance() <= before; ++round) player.PlayFor(10);
        ASSERT_GT(Balance(), before);
    }

    /// Move by move, so as to stop as soon as it is up.
    void PlayToTheSummary() {
        DayManager::Instance()->SetDayTimerMultiplier(100);
        playtest::AutoPlayer player(*play);
        for (int move = 0; move < 300 && !DaySummaryPanel::IsBlockingInput(); ++move) player.PlayFor(0.01f);
        ASSERT_TRUE(DaySummaryPanel::IsBlockingInput());
    }

    void CloseAndContinue(bool withTutorial = false) {
        Launch(PointerDevice::Mouse, {.tutorialEnabled = withTutorial});
        ContinueGame();
        play->Wait(1);
    }

    /// The notice holds the day until it is put away, also after the pause menu opened over it.
    void ExpectThePlayedAgainNotice() {
        play->Expect(PLAYED_AGAIN);
        const float left = DayManager::Instance()->GetDayTimer();
        play->Wait(2);
        EXPECT_EQ(DayManager::Instance()->GetDayTimer(), left);
        play->Tap(Key::Escape);
        play->Click("Resume");
        play->Wait(2);
        EXPECT_TRUE(play->Shows(PLAYED_AGAIN));
        EXPECT_EQ(DayManager::Instance()->GetDayTimer(), left);
        // Its first frame counts, as in every loaded day.
        EXPECT_NEAR(left, DayManager::Instance()->DayDuration(), 1.5f * FRAME);
        play->Click("SaveNotice/Sheet/Ok");
        play->Wait(1);
        EXPECT_FALSE(play->Shows(PLAYED_AGAIN));
        EXPECT_FALSE(PauseManager::IsGamePaused());
        EXPECT_LT(DayManager::Instance()->GetDayTimer(), left);
    }
};

/// Wherever in the game the close comes, the money is kept, as Save and Quit keeps it, and the day is played again.
TEST_F(ClosedWindow, KeepsTheMoneyAndTheDayIsPlayedAgainFromItsStart) {
    struct Moment {
        const char* name;
        std::function<void()> reach;
    };
    const std::vector<Moment> moments{
        {"while the day runs", [] {}},
        {"on the pause menu",
         [this] {
             play->Click("Cancel");
             play->WaitFor("Save and Quit");
         }},
        {"at the day's summary", [this] { PlayToTheSummary(); }},
        {"on the city map",
         [this] {
             PlayToTheSummary();
             playtest::ConfirmSummary(*play);
             play->Click("City Map");
             WaitForCurtain();
             ASSERT_TRUE(IsCityMapOpen());
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        Begin();
        Earn();
        moment.reach();
        const int earned = Balance();

        CloseAndContinue();
        EXPECT_EQ(Day(), 1);
        EXPECT_EQ(Balance(), earned);
        ExpectThePlayedAgainNotice();
        // Save and Quit writes the slot anew, as no day cut short.
        SaveAndQuit();
        ContinueGame();
        play->Wait(1);
        EXPECT_FALSE(play->Shows(PLAYED_AGAIN));
        EXPECT_EQ(Balance(), earned);
    }
}

/// A bill paid on the city map is paid again when the day is played again, so the money that the game keeps is what
/// the player had before paying it: however the game ends there, the bill is paid once.
TEST_F(ClosedWindow, AfterPayingTheBillOnTheMapTheBillIsPaidOnce) {
    struct Ending {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Ending> endings{
        {"by the window's close", [this] { CloseAndContinue(); }},
        {"by Save and Quit",
         [this] {
             SaveAndQuit();
             ContinueGame();
             play->Wait(1);
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Begin();
        Earn();
        PlayToTheSummary();
        playtest::ConfirmSummary(*play);
        play->Click("City Map");
        WaitForCurtain();
        ASSERT_TRUE(IsCityMapOpen());
        const auto money = [] { return EventDataManager::Instance()->GetTotalMoney(); };
        const float unpaid = money();
        const float bill = BillManager::Instance()->GetCurrentBill();
        ASSERT_GT(bill, 0);
        play->Click("Home");
        WaitForCurtain();
        play->Wait(1);
        play->Click(*BillPanel::Instance()->payButton);
        play->Wait(1);
        ASSERT_TRUE(BillManager::Instance()->IsBillPaid());
        ASSERT_FLOAT_EQ(money(), unpaid - bill);

        ending.leave();
        EXPECT_EQ(Day(), 1);
        EXPECT_FALSE(BillManager::Instance()->IsBillPaid());
        EXPECT_FLOAT_EQ(money(), unpaid);
    }

    // The next morning is saved with the bill paid.
    Begin();
    Earn();
    PlayToTheSummary();
    playtest::ConfirmSummary(*play);
    play->Click("City Map");
    WaitForCurtain();
    play->Click("Home");
    WaitForCurtain();
    play->Wait(1);
    play->Click(*BillPanel::Instance()->payButton);
    play->Wait(1);
    const float paid = EventDataManager::Instance()->GetTotalMoney();
    play->Click("Sushi Bar");
    WaitForCurtain();
    ASSERT_EQ(Day(), 2);
    EXPECT_FLOAT_EQ(SushiSaveManager::ReadSlot(0)->totalMoney, paid);
}

/// The lessons done stay done, and the notice lies over the next one, which then goes on.
TEST_F(ClosedWindow, DuringALessonKeepsTheLessonsDone) {
    Begin(true);
    const auto welcomed = [] { return Contains(TutorialManager::Instance()->GetCompletedStepIDs(), WELCOME); };
    // A first press may only finish the typing.
    for (int press = 0; press < 5 && !welcomed(); ++press) {
        play->Click("TutorialOK");
        play->Wait(0.5f);
    }
    ASSERT_TRUE(welcomed());
    play->Tap(Key::M);
    const int earned = Balance();

    CloseAndContinue(true);
    EXPECT_EQ(Balance(), earned);
    EXPECT_TRUE(welcomed());
    ExpectThePlayedAgainNotice();
    play->Expect(THE_LESSON_AFTER);
}

/// A close in the frame in which the continued game appears keeps the game as Continue found it.
TEST_F(ClosedWindow, InTheFirstFrameOfTheContinuedGameKeepsItWhole) {
    Begin(true);
    for (int press = 0; press < 5 && TutorialManager::Instance()->GetCompletedStepIDs().empty(); ++press) {
        play->Click("TutorialOK");
        play->Wait(0.5f);
    }
    play->Tap(Key::M);
    SaveAndQuit();
    const SushiSaveData saved = *SushiSaveManager::ReadSlot(0);
    ASSERT_FALSE(saved.completedTutorialIDs.empty());

    Launch(PointerDevice::Mouse, {.tutorialEnabled = true});
    play->Click("Continue");
    play->Click("Slot1");
    ASSERT_TRUE(play->WaitUntil(playtest::IsInGame));
    Launch(PointerDevice::Mouse, {.tutorialEnabled = true});
    SushiSaveData kept = *SushiSaveManager::ReadSlot(0);
    kept.saveDate = saved.saveDate;
    kept.saveTimestamp = saved.saveTimestamp;
    EXPECT_EQ(ToJson(kept).Indented(), ToJson(saved).Indented());
}

/// Once the player leaves by the pause menu, a close on the loading page or the main menu writes nothing.
TEST_F(ClosedWindow, AfterSaveAndQuitWritesNothing) {
    Begin();
    Earn();
    play->Click("Cancel");
    play->Click("Save and Quit");
    const std::string saved = SlotText();
    const auto written = std::filesystem::last_write_time(DataPath("SaveSlot_0.json"));
    ASSERT_TRUE(Menu::Instance()->IsLeaving());

    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    EXPECT_EQ(SlotText(), saved);
    EXPECT_EQ(std::filesystem::last_write_time(DataPath("SaveSlot_0.json")), written);
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    ContinueGame();
    play->Wait(1);
    EXPECT_FALSE(play->Shows(PLAYED_AGAIN));
    EXPECT_EQ(std::filesystem::last_write_time(DataPath("SaveSlot_0.json")), written);
}

}  // namespace
}  // namespace game
