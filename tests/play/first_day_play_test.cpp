#include "common/core/ledger/event_data_manager.h"
#include "play/restaurant_play.h"
#include "players/restaurant/evening.h"
#include "players/restaurant/menus.h"
#include "players/restaurant/newcomer.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/today.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

/// Where the newcomer found nothing more to do.
std::string Whereabouts() {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    std::string glowing;
    for (const GameObject* target : tutorial.GlowingTargets()) glowing += " " + target->Name();
    return Format("in {0}, at lesson {1}, with the text {2}, glowing:{3}", CurrentSushiArea(),
                  tutorial.IsActive() ? tutorial.ActiveStep()->stepID : 0, tutorial.IsBlocking() ? "up" : "down",
                  glowing);
}

/// Plays until the evening: false if the day does not end in twice its length.
bool PlayTheDay(playtest::Driver& driver, playtest::Newcomer& newcomer, std::string& firstDeadEnd) {
    constexpr float LONGEST_WAIT = 20;  // For a kettle, a basin or a guest.
    const float giveUpAt = Time::RealNow() + DayManager::Instance()->DayDuration() * 2;
    float idleSince = Time::RealNow();
    while (!playtest::IsEvening() && Time::RealNow() < giveUpAt) {
        if (newcomer.Move()) {
            idleSince = Time::RealNow();
            continue;
        }
        const bool isTaught = TutorialManager::Instance()->IsStepCompleted(playtest::Newcomer::LAST_SHIFT_LESSON);
        if (!isTaught && firstDeadEnd.empty() && Time::RealNow() - idleSince > LONGEST_WAIT)
            firstDeadEnd = Whereabouts();
        driver.Wait(0.5f);
    }
    return playtest::IsEvening();
}

int Balance() {
    return EventDataManager::Instance()->GetTotalMoneyInt();
}

/// Someone new reads every text to its end and does what it says, with the text still up and at a person's pace. Then
/// it works as the lessons showed it, ringing for one guest at a time, and earns each of the first three bills.
TEST_F(RestaurantPlay, ANewcomerWhoFollowsTheLessonsAndServesOneGuestAtATimePaysTheFirstThreeBills) {
    constexpr int LAST_DAY = 3;
    constexpr float EVENING_TIME = 120;
    Launch(PointerDevice::Mouse, {});
    StartNewGame();
    playtest::Newcomer newcomer(*play);
    int money = Balance();
    for (int day = 1; day <= LAST_DAY; ++day) {
        SCOPED_TRACE(Format("day {0}", day));
        std::string firstDeadEnd;
        ASSERT_TRUE(PlayTheDay(*play, newcomer, firstDeadEnd));
        EXPECT_EQ(firstDeadEnd, "");
        if (day == 1) {
            EXPECT_TRUE(TutorialManager::Instance()->IsStepCompleted(playtest::Newcomer::LAST_SHIFT_LESSON));
        }
        EXPECT_GT(Balance(), money) << "nothing was earned";
        const int bill = CeilToInt(BillManager::Instance()->GetCurrentBill());
        RecordProperty(Format("day{0}", day), Format("{0} for a bill of {1}", Balance(), bill));

        const float nightfall = Time::RealNow();
        const auto isNextMorning = [day] { return playtest::IsInGame() && Today() > day && !playtest::IsEvening(); };
        while (!isNextMorning() && newcomer.Move() && Time::RealNow() < nightfall + EVENING_TIME) {
        }
        ASSERT_TRUE(isNextMorning()) << "with ¥" << Balance() << " for a bill of ¥" << bill;
        money = Balance();
    }
}

/// One who reads at half the pace still has the lessons behind them when the first day ends.
TEST_F(RestaurantPlay, ASlowReaderFinishesTheFirstDaysLessonsBeforeItEnds) {
    constexpr float SLOW_READING = 100;
    Launch(PointerDevice::Mouse, {});
    StartNewGame();
    playtest::Newcomer newcomer(*play, SLOW_READING);
    std::string firstDeadEnd;
    ASSERT_TRUE(PlayTheDay(*play, newcomer, firstDeadEnd));
    EXPECT_EQ(firstDeadEnd, "");
    EXPECT_TRUE(TutorialManager::Instance()->IsStepCompleted(playtest::Newcomer::LAST_SHIFT_LESSON));
}

}  // namespace
}  // namespace game
