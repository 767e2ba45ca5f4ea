#include "play/restaurant_play.h"
#include "players/restaurant/evening.h"
#include "players/restaurant/newcomer.h"
#include "restaurant/areas/sushi_area_controller.h"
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

TEST_F(RestaurantPlay, ANewcomerReachesTheFirstEveningByTheLessonsAlone) {
    constexpr float LONGEST_WAIT = 20;  // For a kettle, a basin or a guest.
    constexpr int LAST_LESSON = 90130;
    Launch(PointerDevice::Mouse, {});
    StartNewGame();
    playtest::Newcomer newcomer(*play);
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
    EXPECT_TRUE(playtest::IsEvening());
}

}  // namespace
}  // namespace game
