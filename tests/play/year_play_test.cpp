#include "common/core/ledger/event_data_manager.h"
#include "driver/monkey.h"
#include "play/restaurant_play.h"
#include "players/restaurant/auto_player.h"
#include "players/restaurant/menus.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/condiments/wasabi_grinding_pop_up.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "support/test_length.h"

namespace game {
namespace {

using playtest::AutoPlayer;
using playtest::DayReport;

#ifdef _GLIBCXX_ASSERTIONS
constexpr int DAYS_TO_PLAY = LongOrShort(5, 2);  // A checked build would take minutes over the year.
#else
constexpr int DAYS_TO_PLAY = 41;
#endif

/// Those in stock and those that are out: on the belt, with a guest, or in the wash.
int CountPlates() {
    const auto isOut = [](const ServingPlate* plate) {
        return plate->cameFromConveyorBelt || plate->IsDirtyDish() || plate->isCleanReturn;
    };
    return StockManager::Instance()->GetTotalPlateStock() +
           static_cast<int>(std::ranges::count_if(FindAll<ServingPlate>(), isOut));
}

int CountCups() {
    return StockManager::Instance()->CupStock() +
           static_cast<int>(std::ranges::count_if(FindAll<TeaCup>(), std::not_fn(&TeaCup::IsInService)));
}

float Balance() {
    return EventDataManager::Instance()->GetTotalMoney();
}

/// All that a Save and Quit has to keep.
auto Possessions() {
    const ProgressionManager& unlocks = *ProgressionManager::Instance();
    const StockManager& stock = *StockManager::Instance();
    return std::tuple(Today(), Balance(), CountPlates(), CountCups(), unlocks.GetUnlockedRecipeIDs(),
                      unlocks.GetUnlockedIngredientIDs(), unlocks.GetUnlockedDrinkIDs(), unlocks.GetUnlockedToolIDs(),
                      unlocks.GetUnlockedSideDishIDs(), stock.GetAllStockData().Keys(),
                      stock.GetAllStockData().Values(), stock.GetAllHerbStockData().Keys(),
                      stock.GetAllHerbStockData().Values(), TutorialManager::Instance()->GetCompletedStepIDs());
}

class YearPlay : public RestaurantPlay {
protected:
    /// A new game with its tutorial, audited from then on.
    void Begin(PointerDevice pointer = PointerDevice::Mouse) {
        device = pointer;
        Launch(device, {});
        StartNewGame();
        plates = CountPlates();
        cups = CountCups();
        Audit();
    }

    /// Some days are broken off at a random moment: saved and quit, and begun again from the slot by a program that
    /// starts afresh, with nothing left in memory.
    DayReport PlayDay(bool withBreak) {
        if (withBreak) {
            const float morning = Balance();
            AutoPlayer(*play).PlayFor(chance.Range(5.f, 200.f));
            play->Click("Cancel");
            const auto before = Possessions();
            SaveAndQuit();
            Launch(device, {});
            ContinueGame();
            Audit();
            EXPECT_EQ(Possessions(), before);
            brokenOffGains += Balance() - morning;
        }
        const DayReport report = AutoPlayer(*play).PlayDay();
        EXPECT_EQ(report.replays, 0) << "the bill of day " << report.day << " was not met";
        EXPECT_GT(report.served, report.lost) << "on day " << report.day;
        return report;
    }

    /// The balance without what the days that were begun again brought in before their break.
    float SavingsOfAPlayerWhoPlaysEachDayOnce() const { return Balance() - brokenOffGains; }

    /// One day of each run of this many is broken off, which one by chance.
    static constexpr int BREAK_SPACING = 10;
    RandomStream chance{1};

private:
    static constexpr int AUDIT_INTERVAL = 10;  ///< Frames.

    /// Money moves only by bookings, and no plate or cup is made or lost.
    void Audit() {
        books = Balance();
        EventDataManager::Instance()->OnMoneyValueChanged.Subscribe([this](float change) { books += change; });
        play->OnFrame.Subscribe([this] {
            if (HasFailure() || !playtest::IsInGame() || Time::Frame() % AUDIT_INTERVAL != 0) return;
            EXPECT_EQ(std::tuple(Balance(), CountPlates(), CountCups()), std::tuple(books, plates, cups))
                << "on day " << Today();
        });
    }

    PointerDevice device = PointerDevice::Mouse;
    int plates = 0;
    int cups = 0;
    float books = 0;
    float brokenOffGains = 0;
};

TEST_F(YearPlay, ASteadyPlayerMeetsEveryBillAndStillFeelsThemInWinter) {
    constexpr int FIRST_WINTER_DAY = 31;
    constexpr int LAST_WINTER_DAY = 40;
    Begin();
    float savedForWinter = 0;
    float leftAfterWinter = 0;
    int winterTakings = 0;
    int breakDay = 0;
    for (int day = 1; day <= DAYS_TO_PLAY && !HasFailure(); ++day) {
        if (day == FIRST_WINTER_DAY) savedForWinter = SavingsOfAPlayerWhoPlaysEachDayOnce();
        if ((day - 1) % BREAK_SPACING == 0) breakDay = day + chance.Range(0, BREAK_SPACING);
        const DayReport report = PlayDay(day == breakDay);
        if (day < FIRST_WINTER_DAY || day > LAST_WINTER_DAY) continue;
        winterTakings += report.earned;
        leftAfterWinter = SavingsOfAPlayerWhoPlaysEachDayOnce();
    }
    if (DAYS_TO_PLAY < LAST_WINTER_DAY) return;

    // The bills, unlocks, restocks and soap take about two thirds of winter's takings, and the savings that a steady
    // player brings into winter last it eight to twelve winter days.
    const float winterCosts = static_cast<float>(winterTakings) - (leftAfterWinter - savedForWinter);
    EXPECT_GE(winterCosts, 0.5f * static_cast<float>(winterTakings));
    const float winterDay = winterCosts / (LAST_WINTER_DAY - FIRST_WINTER_DAY + 1);
    EXPECT_LE(savedForWinter, 13 * winterDay);
}

TEST_F(YearPlay, TheFirstDaysCanBePlayedByTouchAndByGamepad) {
    for (const PointerDevice device : {PointerDevice::Touch, PointerDevice::Gamepad}) {
        SCOPED_TRACE(EnumName(device));
        Begin(device);
        for (int day = 1; day <= LongOrShort(3, 1); ++day) PlayDay(day == 2);
    }
}

TEST_F(YearPlay, TheDayCanBeFinishedAfterAMonkey) {
    constexpr int LATE_DAY = 28;
    for (const int day : {1, LATE_DAY}) {
        Launch(PointerDevice::Mouse, {.tutorialEnabled = day == 1});
        StartNewGame();
        EventDataManager::Instance()->SetDay(day);
        ProgressionManager::Instance()->ForceUnlockUpToDay(day);
        playtest::PlayLikeAMonkey(*play, LongOrShort(120.f, 30.f), day);
        EXPECT_NO_THROW(AutoPlayer(*play).PlayDay());
    }
}

/// The pause menu's Save and Quit is still under way when the automatic player makes its first move.
TEST_F(YearPlay, AMoveEndsWhenTheSceneChangesUnderIt) {
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    StartNewGame();
    play->Click("Cancel");
    play->Click("Save and Quit");
    AutoPlayer player(*play);
    player.PlayFor(5);
    EXPECT_NO_THROW(player.PlayDay());
}

/// The wasabi pop-up takes every press, even those that the lesson asks for.
TEST_F(YearPlay, ALessonWaitsWhileThePopUpIsOpen) {
    constexpr float LONGEST_WAIT = 120;
    Launch(PointerDevice::Mouse, {});
    StartNewGame();
    AutoPlayer player(*play);
    const TutorialManager& tutorial = *TutorialManager::Instance();
    for (float waited = 0; !tutorial.IsWaitingFor(TutorialCompletion::ServeTea) && waited < LONGEST_WAIT; ++waited) {
        player.PlayFor(1);
    }
    play->Drag("WasabiRoot", "WasabiGrater");
    ASSERT_TRUE(FindFirst<WasabiGrindingPopUp>());
    ASSERT_TRUE(tutorial.IsWaitingFor(TutorialCompletion::ServeTea));
    EXPECT_NO_THROW(player.PlayDay());
}

}  // namespace
}  // namespace game
