/*
 * Checks the rewards that adverts pay out, the calls that reach the host, and where the advert
 * buttons lie on screen. A test launches the restaurant with or without a host, presses buttons as
 * a player does, and compares the managers' state, the captured log or the layout. Host calls are
 * read back from the log, and taking them empties it, so a check sees only what came since the
 * last.
 */
#include <filesystem>

#include "common/core/ledger/event_data_manager.h"
#include "driver/screen_survey.h"
#include "engine/storage/files.h"
#include "play/restaurant_play.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/platform/host/desktop_host.h"

namespace game {
namespace {

using testing::ElementsAre;

class RewardsPlay : public RestaurantPlay {
protected:
    void LaunchInHost(const char* scene = "Game") {
        Launch(PointerDevice::Mouse, {.firstScene = scene, .tutorialEnabled = false, .withHost = true});
    }

    /// The advert is skipped once, which must change nothing, and then watched.
    void ExpectReward(const char* button, const std::function<float()>& measure, float gain, float tolerance = 0) {
        SCOPED_TRACE(button);
        const float before = measure();
        play->Click(button);
        EXPECT_EQ(Time::Scale(), 0);
        play->Click("Skip");
        EXPECT_NEAR(measure(), before, tolerance);
        play->Click(button);
        play->Click("Grant");
        play->Wait(1.5f);
        EXPECT_NEAR(measure(), before + gain, tolerance);
    }

    std::vector<std::string> TakeHostCalls() {
        std::vector<std::string> calls;
        for (const LogCapture::Line& line : log.Lines()) {
            // The prefix is seven characters long: "[Host] ShowInterstitialAd()" becomes
            // "ShowInterstitialAd()".
            if (line.text.starts_with("[Host] ")) calls.push_back(line.text.substr(7));
        }
        log.Clear();
        return calls;
    }

    // Kept apart from `errors`, so that emptying it drops none of the errors that `TearDown`
    // reports.
    LogCapture log;
};

TEST_F(RewardsPlay, EachRewardComesAfterAWatchedAdvertAndNotAfterASkippedOne) {
    LaunchInHost();
    ExpectReward(
        "RewardMoney", [] { return EventDataManager::Instance()->GetTotalMoney(); }, 1000);
    // The day's clock may move while the reward is paid out, hence the tolerance of 3: from 100,
    // anything from 217 to 223 passes.
    ExpectReward(
        "RewardTime", [] { return DayManager::Instance()->GetDayTimer(); }, 120, 3);
    play->Click("Bell");
    play->Wait(2);
    // A `Ref`, tested before use in the measure, since the guest may be gone once the reward is
    // paid. The measure falls from 1 to 0, a gain of -1, so the guest must already be waiting
    // here.
    const Ref<Customer> guest = FindFirst<Customer>();
    ExpectReward(
        "RewardCustomer", [guest] { return guest && guest->IsWaitingForOrder() ? 1.f : 0.f; }, -1);

    GoTo(SushiAreaType::Dish);
    DirtyDishStack::Instance()->DebugSpawn3();
    play->Step();
    EXPECT_FALSE(Target("RewardSoak").Find()) << "not on day 1";
    DayManager::Instance()->SetDay(2);
    play->Step();
    // The order of these three matters, as the spawned dishes move along the line: soaking brings
    // 3 to the scrubbing station, rinsing brings 3 wet ones to the drying station, and drying
    // takes those 3 away.
    ExpectReward(
        "RewardSoak", [] { return ScrubbingStation::Instance()->DishCount(); }, 3);
    ExpectReward(
        "RewardRinse", [] { return DryingStation::Instance()->WetDishCount(); }, 3);
    ExpectReward(
        "RewardDry", [] { return DryingStation::Instance()->WetDishCount(); }, -3);
    EXPECT_FALSE(Target("RewardDry").Find());
}

TEST_F(RewardsPlay, AMoneyRewardThatCannotBeSavedStopsOnTheSaveNotice) {
    LaunchInHost("");
    StartNewGame();
    // Only now, since starting a new game goes through this very slot.
    BlockTheFirstSlot();
    play->Click("RewardMoney");
    play->Click("Grant");
    play->Wait(1);
    play->Expect("could not be saved");
    EXPECT_TRUE(PauseManager::IsGamePaused());
    // The failed save does not take the reward back: the 1000 that a new game starts with and 1000
    // more stay in memory.
    EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), 2000);
    // The refused save may log errors, which `TearDown` would count as failures.
    errors.Clear();

    play->Click("Resume");
    std::filesystem::remove_all(DataPath("SaveSlot_0.json"));
    play->Click("RewardMoney");
    play->Click("Grant");
    play->Wait(1);
    EXPECT_FALSE(PauseManager::IsGamePaused() || play->Shows("could not be saved"));
    // Read from the file, not from memory: both grants have reached it, 1000 + 2 × 1000.
    EXPECT_EQ(SushiSaveManager::ReadSlot(0)->totalMoney, 3000);
}

TEST_F(RewardsPlay, EachPlacementReachesTheHostInOrder) {
    LaunchInHost("");
    TakeHostCalls();
    play->Click("Settings");
    play->Click("Back");
    EXPECT_THAT(TakeHostCalls(), ElementsAre("ShowInterstitialAd()"));
    StartNewGame();
    EXPECT_THAT(TakeHostCalls(), ElementsAre("BaoXiang()", "ShowInterstitialAd2()"));

    play->Click("OverBusiness");
    play->Wait(3);
    EXPECT_THAT(TakeHostCalls(), ElementsAre("ShowInterstitialAd()"));
    EXPECT_FALSE(Target("OverBusiness").Find());
    SaveAndQuit();
    ContinueGame();
    // Quitting and continuing are taken together; the last two calls are the same pair, in the
    // same order, as for a new game.
    EXPECT_THAT(TakeHostCalls(), ElementsAre("ShowInterstitialAd2()", "BaoXiang()", "ShowInterstitialAd2()"));
}

/// It closes the bar for the rest of the day at once, so it says so before it is pressed, apart from the clock.
TEST_F(RewardsPlay, TheMoonSaysWhatItDoesBesideTheClock) {
    constexpr float GAP = 20;
    Launch();
    const std::optional<Rect> moon = playtest::FindOnScreen(*GameObject::Find("OverBusiness"));
    const std::optional<Rect> clock = playtest::FindOnScreen(*GameObject::Find("InGameStatsCanvas/Timer"));
    ASSERT_TRUE(moon && clock);
    // A signed distance, so a moon to the left of the clock fails too: if the clock ends at 300,
    // the moon must start at 320 or beyond.
    EXPECT_GE(moon->min.x - clock->max.x, GAP);
    const std::vector<playtest::VisibleText> texts = playtest::ListTexts();
    const auto caption = std::ranges::find(texts, "Close for today", &playtest::VisibleText::text);
    ASSERT_NE(caption, texts.end());
    EXPECT_FALSE(caption->place.Overlaps(*clock));
}

/// The advert buttons in the top bar, by day and after closing time, leave the towels over the washing line in sight.
TEST_F(RewardsPlay, NoAdvertButtonHidesATowelAtTheSink) {
    LaunchInHost();
    const auto hiddenTowels = [] {
        std::string hidden;
        for (const char* name : {"RewardMoney", "RewardCustomer", "RewardTime"}) {
            // Parts are tested one by one, as an icon or a caption may reach past the button's own
            // face. A button is named once for each part that overlaps.
            for (const Rect& part : PartsOnScreen(*GameObject::Find(name))) {
                if (part.Overlaps(TowelLineOnScreen())) hidden += std::string(name) + " ";
            }
        }
        return hidden;
    };
    GoTo(SushiAreaType::Dish);
    EXPECT_EQ(hiddenTowels(), "") << "by day";
    DayManager::Instance()->ForceEndDay();
    play->Wait(3);
    play->Click("OK");
    play->Wait(1);
    EXPECT_EQ(hiddenTowels(), "") << "after closing time";
}

TEST_F(RewardsPlay, OneStoreHidesTheCredits) {
    for (const auto& [commands, shows] : {std::pair("SetPlatform Xm", true), {"SetPlatform Oppo", false}}) {
        Launch(PointerDevice::Mouse, {.withHost = true, .hostCommands = commands});
        play->WaitFor("New Game");
        EXPECT_EQ(play->Shows("Credits"), shows) << commands;
    }
}

TEST_F(RewardsPlay, WithNoHostNoButtonShowsUnlessRewardsAreSimulated) {
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    StartNewGame();
    EXPECT_FALSE(Target("RewardMoney").Find());

    DesktopHost::SendCommands("Reward true");
    play->Click("RewardMoney");
    // Paid at the press, with no advert to grant: 1000 at the start and 1000 for the reward.
    EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), 2000);
    EXPECT_FALSE(Target("VideoIcon").Find());
}

}  // namespace
}  // namespace game
