#include "common/core/ledger/event_data_manager.h"
#include "play/restaurant_play.h"
#include "players/restaurant/evening.h"
#include "players/restaurant/newcomer.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/day_manager.h"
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

/// Someone new reads every text to its end and does what it says, with the text still up and at a person's pace, and
/// has earned the first evening's bill by then.
TEST_F(RestaurantPlay, ANewcomerWhoFollowsTheLessonsPaysTheFirstBill) {
    constexpr float LONGEST_WAIT = 20;  // For a kettle, a basin or a guest.
    constexpr int LAST_LESSON = 90130;
    constexpr float EVENING_TIME = 60;
    Launch(PointerDevice::Mouse, {});
    StartNewGame();
    playtest::Newcomer newcomer(*play);
    const int startingMoney = EventDataManager::Instance()->GetTotalMoneyInt();
    const float giveUpAt = Time::RealNow() + DayManager::Instance()->DayDuration() * 2;
    float idleSince = Time::RealNow();
    std::string firstDeadEnd;
    while (!playtest::IsEvening() && Time::RealNow() < giveUpAt) {
        if (newcomer.Move()) {
            idleSince = Time::RealNow();
            continue;
        }
        const bool isTaught = TutorialManager::Instance()->IsStepCompleted(LAST_LESSON);
        if (!isTaught && firstDeadEnd.empty() && Time::RealNow() - idleSince > LONGEST_WAIT)
            firstDeadEnd = Whereabouts();
        play->Wait(0.5f);
    }
    EXPECT_EQ(firstDeadEnd, "");
    ASSERT_TRUE(playtest::IsEvening());
    // The starting money alone pays the first bill: what counts is that the lessons were all taught by then.
    EXPECT_TRUE(TutorialManager::Instance()->IsStepCompleted(LAST_LESSON));
    EXPECT_GT(EventDataManager::Instance()->GetTotalMoneyInt(), startingMoney) << "nothing was earned";

    const float nightfall = Time::RealNow();
    while (newcomer.Move() && Time::RealNow() < nightfall + EVENING_TIME) {
    }
    EXPECT_TRUE(BillManager::Instance()->IsBillPaid())
        << "with ¥" << EventDataManager::Instance()->GetTotalMoneyInt() << " for a bill of ¥"
        << BillManager::Instance()->GetCurrentBill();
}

}  // namespace
}  // namespace game
