/*
 * Checks the traffic between the game and the host application around it, in both directions.
 * Commands come in as lines of text and change the advert settings, requests go out as named calls
 * with arguments, and a reward is paid when the host sends back its event id. The tests load the
 * launch scene, let it hand over to the first game scene and then work through the singletons it
 * leaves behind. Many of them spawn a scripted host after that, so its list of calls holds nothing
 * from the launch itself.
 */
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "restaurant/platform/ad_manager.h"
#include "restaurant/platform/adverts/ad_component.h"
#include "restaurant/platform/adverts/ad_event_manager.h"
#include "restaurant/platform/commands/auto_ad_settings.h"
#include "restaurant/platform/host/desktop_host.h"
#include "restaurant/platform/launch/eye_manager.h"
#include "restaurant/platform/launch/game_entry.h"
#include "scenes/restaurant/platform/launch_scene.h"
#include "support/play_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every call, and gives the answers it was told to.
class ScriptedHost : public Component, public IHost {
public:
    // The transparent comparison lets `Call` look up a string_view without building a string.
    std::map<std::string, HostValue, std::less<>> answers;
    std::vector<std::string> calls;

    // Only the first argument is noted, so a call may carry more than the list shows. A method
    // without a scripted answer returns a default `HostValue`.
    HostValue Call(std::string_view method, const HostArguments& arguments) override {
        calls.push_back(Format("{0}({1})", method, arguments.empty() ? "" : ToText(arguments.front())));
        return answers.contains(method) ? answers.find(method)->second : HostValue();
    }
};

class Bridge : public PlayTest {
protected:
    // The options are copied into the scene builder, so it does not depend on the caller's
    // argument still being there. The frames stepped afterwards give the launch scene time to load
    // "First".
    void Launch(const RestaurantOptions& launch = {}) {
        Scenes::Add("Launch", [launch] { BuildLaunchScene(launch); });
        Scenes::Add("First", [] { Spawn<GameScene>(); });
        Scenes::Load(0);
        Step(3);
    }
    ScriptedHost& LaunchInScriptedHost() {
        Launch();
        return Spawn<ScriptedHost>();
    }
    static void Send(const std::string& text) { DesktopHost::SendCommands(text); }
    // Finds the receiver by object and method name, the way a host reports a finished video.
    static void Confirm(const std::string& id) { SendHostMessage("Game Framework", "OnRewardedVideoAdSuccess", id); }
    // The action holds a reference, so the counter must outlive every event that may still call
    // it.
    Action Count(int& counter) {
        return [&counter] { ++counter; };
    }

    LogCapture log;
};

TEST_F(Bridge, TheLaunchSceneHandsOverAndEveryCommandActs) {
    // One text mixes blank lines with \n, \r\n and a lone \r, and each of them ends a command. The
    // flag of Reward is accepted in capitals too.
    Launch(
        {.withHost = true, .hostCommands = "\n\nSetPlatform Oppo\r\nReward TRUE\rEyePanel true\nSetOrientation 1\n"});
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_FALSE(GameEntry::Antiaddiction()->loadingPanel->IsActive());
    EXPECT_EQ(AdComponent::Instance()->m_CurrentGamePlatformType, GamePlatform::Oppo);
    EXPECT_TRUE(AdComponent::Instance()->m_SimulatedRewards);
    EXPECT_FALSE(AdComponent::Instance()->m_RewardIconEnable);
    EXPECT_FALSE(Spawn<HideSetting>().Object().IsActive());

    // Without an argument the command changes nothing and logs the current platform.
    Send("SetPlatform");
    EXPECT_TRUE(log.Has("Current Platform:Oppo"));

    // The break is due about 180 seconds in: not yet after 179, but there after 181. It uses the
    // portrait panel because of "SetOrientation 1".
    RunFor(179);
    EXPECT_FALSE(play->Shows("Time for a break"));
    RunFor(2);
    EXPECT_TRUE(GameObject::Find("EyePanel/Portrait"));
    EXPECT_FALSE(GameObject::Find("EyePanel/Landscape"));
    EXPECT_TRUE(log.Has("[Host] ShowInterstitialAd2()"));
    play->Click("CloseEyePanel");
    EXPECT_FALSE(play->Shows("Time for a break"));
}

TEST_F(Bridge, ABadLineIsLoggedChangesNothingAndTheNextStillRuns) {
    Launch();
    // Near misses of valid commands: wrong case, a doubled blank, numbers out of range, a flag
    // that is no boolean. "{0}" would show a line being used as a format pattern, and the one with
    // a zero byte needs its length given, or it would end before it began.
    const std::string lines[] = {"Bogus",
                                 "SetPlatform oppo",
                                 "SetPlatform  Oppo",
                                 "SetPlatform -2147483648",
                                 "SetPlatform 10000",
                                 "Reward 1",
                                 "SetOrientation 99999999999",
                                 "SetOrientation 2147483647",
                                 "SetOrientation -1",
                                 " ",
                                 "{0}",
                                 std::string("\0\xff\xfe", 3),
                                 std::string(2000, 'x')};
    // Each round sets a platform number not used before, 201 to 213, so a value left by the round
    // before cannot pass for success. These numbers have no name and print as digits.
    int number = 200;
    for (const std::string& line : lines) {
        // The bad line and a good one travel in one message, which shows that the rest is still
        // carried out.
        Send(Format("{0}\nSetPlatform {1}", line, ++number));
        EXPECT_TRUE(log.Has("Invalid token : " + line + "\n ")) << line;
        EXPECT_EQ(PlatformName(AutoAdSettings::Instance()->platform), std::to_string(number));
    }
    EXPECT_FALSE(AdComponent::Instance()->m_SimulatedRewards);
}

TEST_F(Bridge, RequestsReachTheHostByNameUnlessHarmonyAnswersThem) {
    ScriptedHost& host = LaunchInScriptedHost();
    // Clears the list first and returns a copy, so each result covers just these six requests.
    const auto requestAll = [&host] {
        host.calls.clear();
        ADManager::ShowWhiteAd();
        ADManager::ShowBlackAd();
        AdTotalManager::Show(Addition::TreasureBox);
        ADManager::ShowRewardAD([] {});
        AdComponent::Instance()->Pay(600, {"order"});
        AdComponent::Instance()->Request(HostRequest::ContactCustomerService);
        return host.calls;
    };
    EXPECT_THAT(requestAll(), ElementsAre("ShowInterstitialAd()", "ShowInterstitialAd2()", "BaoXiang()",
                                          "ShowRewardedVideoAd(1700000000001)", "Pay(order)", "ShowContact()"));
    // On this platform the two interstitials and the rewarded video no longer reach the host,
    // while the other three requests still do.
    Send("SetPlatform 108");
    EXPECT_THAT(requestAll(), ElementsAre("BaoXiang()", "Pay(order)", "ShowContact()"));
    // Choosing this platform makes a host call of its own, without any request from the game.
    Send("SetPlatform Hw");
    EXPECT_EQ(host.calls.back(), "Replenishment()");
}

TEST_F(Bridge, TheHostsAnswersAreReadWithCare) {
    ScriptedHost& host = LaunchInScriptedHost();
    AdComponent& adverts = *AdComponent::Instance();
    // Two of these answers are no use as they stand: "free" is no number and 7 gives no known
    // language. Each leads to a default instead of an error.
    host.answers = {{"GetAppType", "free"}, {"GetAppLanguage", 7}, {"GetQuitPermission", 1}};
    EXPECT_TRUE(adverts.IsFreeApp());
    EXPECT_EQ(adverts.GetAppLanguage(), HostLanguage::Unspecified);
    adverts.Quit();
    EXPECT_EQ(host.calls.back(), "Quit(1)");
    // The host gave its permission value and was told to quit, so the application does not end by
    // itself.
    EXPECT_FALSE(Application::IsQuitting());

    // The number may also arrive as text. The new answer is taken up at once, and 31 seconds later
    // the question is answered without calling the host again.
    host.answers["GetAppType"] = "-1";
    EXPECT_TRUE(adverts.IsOverseas());
    RunFor(31);
    host.calls.clear();
    EXPECT_TRUE(adverts.IsOverseas());
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(Bridge, AConfirmationPaysTheLastRewardAndOnlyUnderItsOwnId) {
    LaunchInScriptedHost();
    int replaced = 0, paid = 0, other = 0;
    const AutoEvent event = AdEventManager::AcquireEvent(Count(other));
    ADManager::ShowRewardAD(Count(replaced));
    // Both requests use the same reward id, so the second callback takes the place of the first.
    ADManager::ShowRewardAD(Count(paid));
    // An empty and an unknown id pay nothing. The reward id pays each time it is confirmed, so two
    // confirmations give 2.
    for (const char* id : {"", "1700000000002", AdEventManager::REWARD_ID, AdEventManager::REWARD_ID}) Confirm(id);
    EXPECT_EQ(std::tuple(replaced, paid, other), std::tuple(0, 2, 0));

    Confirm(event.EventId);
    event.Release();
    // The second confirmation comes after the release and finds nothing to pay, so the count stays
    // at 1.
    Confirm(event.EventId);
    EXPECT_EQ(other, 1);
}

TEST_F(Bridge, SimulatedRewardsPayAtOnceAlsoByName) {
    Launch();
    Send("Reward true");
    // Names an object, a method and an argument instead of a callback. The reward is then the
    // message itself, which sets the orientation.
    ADManager::ShowRewardAD("AutoAdSettings", "Receiver", "SetOrientation 1");
    EXPECT_EQ(AutoAdSettings::Instance()->orientation, Ori::Portrait);
    EXPECT_TRUE(log.Has("<color=#00FFFFFF>event:1700000000001 register <color=#00FF00FF>success</color></color>"));

    int paid = 0;
    // Only the id is kept. The event stays registered without its `AutoEvent`, since nothing calls
    // `Release`, so the three adverts pay once each.
    const std::string id = AdEventManager::AcquireEvent(Count(paid)).EventId;
    AdComponent& adverts = *AdComponent::Instance();
    EXPECT_TRUE(adverts.ShowBannerAd({id}) && adverts.ShowFullScreenAd({id}) && adverts.Pay(600, {id}));
    AdUtils::EmptyReward();
    EXPECT_TRUE(log.Has("发放奖励【null or empty】失败."));
    EXPECT_EQ(paid, 3);

    AdUtils::Notify("Thank you", 1);
    Step();
    EXPECT_TRUE(play->Shows("Thank you"));
    RunFor(1.1f);
    EXPECT_FALSE(play->Shows("Thank you"));
}

TEST_F(Bridge, WithNoHostNothingWaitsOrIsGrantedAndTheGameMayQuit) {
    int paid = 0;
    // Requested before the launch scene exists, so this must neither crash nor pay later.
    ADManager::ShowRewardAD(Count(paid));
    Launch();
    ADManager::ShowRewardAD(Count(paid));
    RunFor(1);
    // The failed call is logged with its arguments and method name, and the game carries on.
    EXPECT_TRUE(log.Has("调用Android层参数为【1700000000001;】的方法【ShowRewardedVideoAd】时发生错误："));
    EXPECT_EQ(paid, 0);
    // A time scale of 1 shows that the game is not left paused, waiting for a video that will not
    // come.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(AdComponent::Instance()->IsFreeApp());
    // With no host to ask, the game ends by itself, unlike with a host that answers.
    AdComponent::Instance()->Quit();
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace game
