/*
 * Checks the core services on which both games' scenes rest: money and days, singletons that
 * outlive a scene, ordered initialisation, experience levels, a draggable test piece and name
 * formatting. The tests that need a running world spawn their objects through the interface
 * fixture and move time on with Step or RunFor, since announcements, scene loads and tweens take
 * effect as frames pass. Restart stands for closing and reopening the game.
 */
#include "common/core/base/area_type.h"
#include "common/core/base/base_anim_object.h"
#include "common/core/base/initialize_handler.h"
#include "common/core/base/singletons.h"
#include "common/core/boot/level_manager.h"
#include "common/core/boot/scene_load_runtime_logger.h"
#include "common/core/extensions/string_extensions.h"
#include "common/core/ledger/event_data_manager.h"
#include "common/core/ledger/yen.h"
#include "common/persistence/preferences/save.h"
#include "engine/graphics/camera.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "scenes/common/pop_ups.h"
#include "support/interface_test.h"

namespace game {
namespace {

using testing::ElementsAre;

using Framework = InterfaceTest;

TEST(Yen, AreWrittenWholeWithTheSignInFrontAndNoSeparators) {
    for (const auto& [amount, text] :
         {std::pair(0, "¥0"), std::pair(1200, "¥1200"), std::pair(1234567, "¥1234567"), std::pair(-40, "-¥40")}) {
        // The minus sign goes before the currency sign, so -40 is "-¥40" and not "¥-40".
        EXPECT_EQ(FormatYen(amount), text);
    }
}

TEST_F(Framework, TheLedgerAnnouncesEveryRealChangeAndOverdrawsOnlyWhenToldTo) {
    auto& ledger = Spawn<EventDataManager>();
    std::vector<std::string> heard;
    ledger.OnMoneyValueChanged.Subscribe([&](float change) { heard.push_back(Format("¥{0}", change)); });
    ledger.OnDayChanged.Subscribe([&](int day) { heard.push_back(Format("day {0}", day)); });
    Step();

    // The ledger starts with 1000. Adding a negative amount and trying to spend 1000.5 are both
    // refused, and neither is announced.
    ledger.AddMoney(-5);
    EXPECT_FALSE(ledger.TrySpendMoney(1000.5f));
    EXPECT_TRUE(ledger.TrySpendMoney(1000));
    ledger.SpendMoney(0.5f);
    // The total is now -0.5 and is rounded down to -1; cutting off the fraction would give 0.
    EXPECT_EQ(ledger.GetTotalMoneyInt(), -1);
    // Values below the lowest are raised to it: -20 becomes 0 and day -3 becomes day 1. Setting
    // the money leaves the day's balance at -1000.5, which the next day then clears.
    ledger.SetMoney(-20);
    ledger.SetDay(-3);
    EXPECT_EQ(ledger.GetTotalMoney(), 0);
    EXPECT_EQ(ledger.GetDailyMoney(), -1000.5f);
    ledger.IncrementDay();
    EXPECT_EQ(ledger.GetDailyMoney(), 0);
    ledger.ResetForNewGame();

    // The first pair is announced in the opening Step, with a change of zero; the last pair comes
    // from the reset.
    EXPECT_THAT(heard, ElementsAre("¥0", "day 1", "¥-1000", "¥-0.5", "¥0", "day 1", "day 2", "¥0", "day 1"));
}

TEST_F(Framework, ALedgerFoundBeforeItsCreationStillOutlivesTheSceneAndItsCopies) {
    SceneLoadRuntimeLogger::Install();
    // Installing twice must still log one line for each load, as the count below shows.
    SceneLoadRuntimeLogger::Install();
    Scenes::Add("Game", [] {
        Spawn<EventDataManager>();
        // The instance is asked for while the scene is still being built, right after the spawn.
        EventDataManager::Instance();
    });
    Scenes::Load("Game");
    Step(2);
    EventDataManager::Instance()->AddMoney(250);

    const LogCapture log;
    Scenes::Load("Game");
    Step(2);
    EXPECT_EQ(FindAll<EventDataManager>().size(), 1u);
    // The starting 1000 plus the added 250 shows that the first ledger survived and the copy from
    // the second load went.
    EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), 1250);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[SceneLoad] sceneLoaded name=Game index=0 mode=Single");
}

TEST_F(Framework, NestedHandlersInitialiseInListOrder) {
    struct Part : Singleton<Part> {
        void Initialize() override { Log::Info("{0}", Name()); }
    };
    const LogCapture log;
    Compose([] {
        auto& inner = Spawn<InitializeHandler>();
        // The parts are created in the order B, C, A, D but must log ABCD, so the lists decide and
        // not the order of creation. The inner handler does not start by itself; it runs when the
        // outer one reaches it.
        inner.initalizeElement = {Spawn<Part>("B"), Spawn<Part>("C")};
        auto& outer = Spawn<InitializeHandler>();
        outer.initalizeElement = {Spawn<Part>("A"), inner, Spawn<Part>("D")};
        outer.initializeOnAwake = true;
    });
    std::string order;
    for (const LogCapture::Line& line : log.Lines()) order += line.text;
    EXPECT_EQ(order, "ABCD");

    // Losing the current instance must not leave the singleton empty while other parts live.
    Part::Instance()->Object().DestroyNow();
    EXPECT_EQ(Part::Instance()->Name(), "C");
}

TEST_F(Framework, ExperienceIsKeptAndMapsToLevels) {
    for (const auto& [exp, level] : {std::pair(0, 1), {55, 1}, {56, 2}, {1000, 7}})
        EXPECT_EQ(LevelManager::CalculateLevel(exp), level);
    for (const auto& [level, exp] : {std::pair(1, 0), {2, 56}, {3, 161}, {10, 1564}})
        EXPECT_EQ(LevelManager::CalculateExp(level), exp);

    // Save is spawned before the manager both times, so that the experience can be kept and found
    // again after the restart.
    Spawn<Save>();
    Spawn<LevelManager>().AddExp(5000);
    Restart();
    Spawn<Save>();
    EXPECT_EQ(Spawn<LevelManager>().GetLevel(), 20);
}

TEST_F(Framework, TheTestPieceGrowsInIsCarriedAndShrinksAway) {
    const Camera& camera = Spawn<Camera>("Camera", {0, 0, -10});
    AddGameAssets();
    MoveTo(camera.WorldToScreen(Vec2(1, 1)));
    const Ref<BaseAnimObject> piece = BaseAnimObject::CreateTest();
    // Without gravity the piece stays where the drag below expects to grab it.
    piece->GetComponent<Body>()->gravityScale = 0;
    RunFor(0.6f);
    EXPECT_THAT(piece->Object().LocalScale(), IsNear(Vec3(1)));

    Drag(camera.WorldToScreen(Vec2(1, 1)), camera.WorldToScreen(Vec2(3, 2)));
    EXPECT_THAT(piece->Position(), IsNear(Vec3(3, 2, 0)));
    EXPECT_EQ(piece->GetComponent<Body>()->type, BodyType::Dynamic);

    piece->SetDone(true);
    RunFor(0.4f);
    // The Ref reads as false once its object is destroyed.
    EXPECT_FALSE(piece);
}

TEST(Names, AreMadeReadable) {
    EXPECT_EQ(ToSpacedString(AreaType::KomorebiHomes), "Komorebi Homes");
    // The cut falls after the first underscore, so "01_Green_Tea" keeps its second one. "Tea_"
    // stays whole because nothing would be left of it.
    for (const auto& [name, trimmed] :
         {std::pair("01_Green_Tea", "Green_Tea"), {"Tea_", "Tea_"}, {"_Tea", "Tea"}, {"Tea", "Tea"}}) {
        EXPECT_EQ(TrimBeforeUnderscore(name), trimmed);
    }
}

}  // namespace

}  // namespace game
