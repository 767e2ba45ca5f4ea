/*
 * Plays the vending mini-games through the pointer and checks what they leave in the machine, the
 * balance and the save. Each test of the fixture begins in front of a rented machine that is still
 * in its crate, so a test that needs a working machine calls `Install` first, and `Begin` then
 * opens a chore from the machine's menu. Tests that need exact amounts or an unusual moment start
 * a game through `Debug_MiniGameInitializer` or call a model directly. Where a result has to
 * outlast the program, the test calls `Launch` again and reads it from the new run.
 */
#include "driver/screen_survey.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/input/system_cursor.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "players/vending/errands.h"
#include "players/vending/mini_games.h"
#include "support/sound_record.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/area_model.h"
#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"
#include "vending/machines/machine_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/minigames/clean_mini_game.h"
#include "vending/minigames/cleaning/graffiti_cleaner.h"
#include "vending/minigames/cleaning/mud_chunk.h"
#include "vending/minigames/debug_mini_game_initializer.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/money/money_draggable.h"
#include "vending/minigames/money/money_generator.h"
#include "vending/minigames/money/money_magnet_collector.h"
#include "vending/minigames/screwdrive_mini_game.h"
#include "vending/minigames/screwdriver/screw_drive_draggable.h"
#include "vending/minigames/screwdriver/screw_drive_mounting.h"
#include "vending/minigames/wrench/wrench_bolt_target.h"
#include "vending/minigames/wrench/wrench_draggable.h"
#include "vending/minigames/wrench/wrench_tightener.h"
#include "vending/minigames/wrench_tightening_mini_game.h"
#include "vending_play.h"

namespace game::vending {
namespace {

using namespace playtest::vending;

/// In the street, in front of a machine that has just been rented and is still in its crate.
class MiniGames : public VendingPlay {
protected:
    // Replaces the base's `SetUp`, so it has to call `Launch` itself. The order is that of the
    // screens: the click brings up the offers, and the confirmation belongs to the offer chosen
    // before it.
    void SetUp() override {
        Launch();
        Travel(*play, STREET);
        ClickMachine(*play, Machine());
        Choose(*play, "Offer1");
        Choose(*play, "MachineUnlockPanel/Sheet/Confirm");
    }

    // A click on a crated machine opens the wrench game instead of the menu. The end has to be
    // awaited, because a finished game stays active for `END_DELAY` and would still cover the
    // street at the next click.
    void Install() {
        ClickMachine(*play, Machine());
        TightenBolt(*play);
        AwaitMiniGameEnd(*play);
    }

    // Takes the button's path below the menu, so "Main/Collect" becomes
    // "MachineInfoPanel/Main/Collect". The machine must be installed, since a crated one answers
    // the click with the wrench game.
    void Begin(const std::string& chore) {
        ClickMachine(*play, Machine());
        Choose(*play, "MachineInfoPanel/" + chore);
    }

    // Looks the condition up anew at each call, so it also serves after a `Launch` has replaced
    // the machine. The result is dereferenced unchecked: `Kind` must be a condition that the
    // machine has.
    template <class Kind>
    static Kind& Condition() {
        return *Machine().ConditionModel().GetCondition<Kind>();
    }
    // Stays true after a game is completed, until its end delay has run out.
    static bool IsPlaying() { return MiniGameController::Instance()->IsMiniGameActive(); }
};

TEST_F(MiniGames, TheWrenchInstallsAMachineInAboutThreeClockwiseTurns) {
    ClickMachine(*play, Machine());
    FitWrench(*play);
    const WrenchTightener& tightener = *FindFirst<WrenchTightener>();
    const float start = tightener.Progress();
    // Positive degrees turn the bolt the wrong way, which must not move the progress at all, hence
    // the exact comparison.
    CircleBolt(*play, 120);
    EXPECT_EQ(tightener.Progress(), start);

    // Clockwise is negative. Less the 120 degrees turned the wrong way, this makes 1000, which
    // must not be enough; the 150 that follow make 1150, which must be. Three full turns, 1080
    // degrees, lie between the two.
    CircleBolt(*play, -120 - 1000);
    EXPECT_TRUE(Machine().NeedsInstallation());
    CircleBolt(*play, -150);
    play->Release();
    EXPECT_FALSE(Machine().NeedsInstallation());

    MiniGameController::Instance()->ButtonCloseMiniGame();
    EXPECT_TRUE(IsPlaying()) << "a finished game stays for its three seconds";
    play->Wait(MiniGameController::END_DELAY);
    EXPECT_FALSE(IsPlaying());
    // The new run knows the machine from its save, so this shows that the installation was written
    // and not just set in memory.
    Launch();
    EXPECT_FALSE(Machine().NeedsInstallation());
}

TEST_F(MiniGames, TheWrenchSnapsToTheEvenFlatAndItsBarShowsTheLastTurnAsFull) {
    ClickMachine(*play, Machine());
    // The cast is to a reference, so a game of another type throws and fails the test here instead
    // of giving a null pointer.
    auto& game = dynamic_cast<WrenchTighteningMiniGame&>(
        *MiniGameController::Instance()->GetMiniGame(MiniGameType::WrenchTightening));
    WrenchTightener& tightener = *game.wrenchTightener;
    const struct {
        float reported;
        float filled;
    } bars[] = {{0.5f, 0.5f}, {0.98f, 0.98f}, {0.995f, 1}};
    // The event is raised by hand, so the bar is tested without turning a bolt. It shows 0.98 as
    // it is but 0.995 as full, so a last turn that ends a hair short does not leave a gap.
    for (const auto& bar : bars) {
        tightener.OnProgressUpdated.Raise(bar.reported);
        EXPECT_FLOAT_EQ(game.progressBar->fillImage->FillAmount(), bar.filled) << bar.reported;
    }

    // The flats are 60 degrees apart, and a wrench dropped halfway between two goes to the even
    // one: 90 is 1.5 flats and goes to 2, which is 120, while 150 is 2.5 and also goes to 2. Off
    // the halfway point the nearest wins: 200 is 3.33 flats and goes to 3, which is 180.
    const struct {
        float dropped;
        float snapped;
    } angles[] = {{30, 0}, {90, 120}, {150, 120}, {200, 180}, {270, 240}};
    for (const auto& angle : angles) {
        tightener.Initialize();
        WrenchDraggable& wrench = *tightener.wrenchDraggable;
        wrench.Object().SetRotation(angle.dropped);
        wrench.LockToBolt(tightener.boltTarget->Object());
        play->Wait(0.4f);
        // `Repeat` brings the angle into the range from 0 to 360, so that a wrench at -120 counts
        // as one at 240.
        EXPECT_NEAR(Repeat(wrench.Object().Rotation(), 360), angle.snapped, 0.01f) << angle.dropped;
    }
}

TEST_F(MiniGames, AnAbandonedInstallationBeginsAfresh) {
    ClickMachine(*play, Machine());
    FitWrench(*play);
    // One turn of the three or so that the bolt needs: enough to show progress, too little to
    // complete the game.
    CircleBolt(*play, -360);
    play->Release();
    const float progress = FindFirst<WrenchTightener>()->Progress();
    ClickMachine(*play, Machine());
    EXPECT_GE(FindFirst<WrenchTightener>()->Progress(), progress) << "the click reached the crate behind the game";

    Choose(*play, "CloseMiniGame");
    // A second request to close, straight after the first, must neither count as a completion nor
    // keep the next game from opening.
    MiniGameController::Instance()->ButtonCloseMiniGame();
    EXPECT_FALSE(IsPlaying());
    EXPECT_TRUE(Machine().NeedsInstallation());
    Install();
    EXPECT_FALSE(Machine().NeedsInstallation());
}

TEST_F(MiniGames, ACrateStandsOnEverySpotWhoseMachineIsStillBoxed) {
    const auto hasCrate = [](const VendingMachineModel& machine) {
        return machine.OwnershipModel().boxSpriteRenderer->Object().IsActive();
    };
    // The second machine of the street, which `SetUp` does not rent. Its crate has to outlast the
    // installation of the first.
    const VendingMachineModel& forSale = *AreaController::Instance()->FindArea(STREET)->allMachines.at(1);
    EXPECT_TRUE(hasCrate(forSale));
    EXPECT_TRUE(hasCrate(Machine()));
    Install();
    EXPECT_FALSE(hasCrate(Machine()));
    EXPECT_TRUE(hasCrate(forSale));
}

TEST_F(MiniGames, AGameBegunWhileTheViewIsSteppingStaysInTheMiddle) {
    Choose(*play, "NextMachine");
    // No wait stands between this step and the click on the box, which goes through the model
    // because the machine is moving across the screen. So the game opens while the view is still
    // under way, and the 1.5 seconds after it let the view come to rest before the two positions
    // are compared.
    play->Click("NextMachine");
    Machine().OwnershipModel().OnBoxClicked();
    play->Wait(1.5f);
    const MiniGameBase& game = *MiniGameController::Instance()->GetMiniGame(MiniGameType::WrenchTightening);
    EXPECT_NEAR(game.Position().x, Camera::Main()->Position().x, 0.01f);
}

TEST_F(MiniGames, ATallStackLetGoAtTheTopOfTheViewStaysWithinReach) {
    // With a single kind allowed, all the coins match and can cling into one tall stack.
    MoneyGeneratorController::Instance()->moneySettings.allowedMoneyTypes = {MoneyType::Coin1Dollar};
    Spawn<Debug_MiniGameInitializer>().StartMoneyCollectMiniGame(30);
    const std::vector coins = FindAll<MoneyDraggable>();
    // The places are copied before the press: a coin that clings leaves its place, and the pointer
    // has to pass over where each one lay.
    std::vector<Vec3> places;
    for (const MoneyDraggable* coin : coins) places.push_back(coin->Position());
    play->Press(*coins.front());
    for (const Vec3& place : places) play->Move(Target::InWorld(place));
    // The viewport's height runs from 0 to 1, so at 0.95 the held coin is just inside the view and
    // a stack on top of it reaches beyond the edge. After the release each coin must come to rest
    // below 1.
    play->Move(Target::InWorld(Camera::Main()->ViewportToWorld({0.1f, 0.95f})));
    play->Release();
    play->Wait(4);
    for (const MoneyDraggable* coin : coins) EXPECT_LT(Camera::Main()->WorldToViewport(coin->Position()).y, 1);
}

TEST_F(MiniGames, TakingsArePaidOnceEvenIfThePlayerQuitsAtOnce) {
    Install();
    Machine().StorageModel().AddMoney(188.91f);
    MachineController::Instance()->SaveAllMachineStates();
    const float before = Money();

    // A collection broken off with one piece in the tray pays nothing, not even that piece. The
    // takings stay in the machine, as the full 188.91 paid further down shows.
    Begin("Main/Collect");
    play->Drag(*FindFirst<MoneyDraggable>(), "CoinTray");
    Choose(*play, "CloseMiniGame");
    EXPECT_EQ(Money(), before);

    Begin("Main/Collect");
    CollectMoney(*play);
    // Half of the three seconds that a finished game stays. The program is quit with the game
    // still on the screen, so the payment must already have been made and saved, and the end that
    // no longer comes must not be needed for it.
    play->Wait(1.5f);
    EXPECT_TRUE(IsPlaying());
    for (const MoneyDraggable* piece : FindAll<MoneyDraggable>())
        EXPECT_EQ(piece->spriteRend->sprite, piece->rotatedSprite);
    Launch();
    EXPECT_FLOAT_EQ(Money(), before + 188.91f);
    EXPECT_EQ(Machine().StorageModel().StoredMoney(), 0);
}

TEST_F(MiniGames, TheStreetShowsTheTakingsThatWaitInAMachineUntilTheyAreCollected) {
    // Tells the sign on the machine from the same amount shown elsewhere: the text's centre must
    // lie within the machine's body as the camera shows it. The body is projected at each call,
    // because the view can move between two of them.
    const auto onMachine = [](const std::string& text) {
        const Camera& camera = *Camera::Main();
        const Rect body = Machine().OwnershipModel().spriteRenderer->Bounds();
        const Rect front{camera.WorldToScreen(body.min), camera.WorldToScreen(body.max)};
        return std::ranges::any_of(playtest::ListTexts(), [&](const playtest::VisibleText& shown) {
            return shown.text == text && front.Contains(shown.place.Center());
        });
    };
    Machine().StorageModel().AddMoney(3);
    MachineController::Instance()->SaveAllMachineStates();
    EXPECT_FALSE(onMachine("$3.00")) << "A machine in its crate has sold nothing yet";
    Install();
    EXPECT_FALSE(onMachine("$0.00"));
    // Adds to the 3 dollars put in while the machine was crated: 3 + 9.5 = 12.50.
    Machine().StorageModel().AddMoney(9.5f);
    MachineController::Instance()->SaveAllMachineStates();
    play->Wait(0.5f);
    EXPECT_TRUE(onMachine("$12.50"));

    Launch();
    Travel(*play, STREET);
    EXPECT_TRUE(onMachine("$12.50")) << "The takings are saved in the machine";
    ClickMachine(*play, Machine());
    // Counts over the whole screen. None would mean that the menu lacks the amount, and two that
    // the sign still shows next to it.
    EXPECT_EQ(std::ranges::count(playtest::ListTexts(), std::string("$12.50"), &playtest::VisibleText::text), 1)
        << "The machine's menu shows the amount in place of its sign";
    // A click on the machine whose menu is open closes the menu, so the sign comes back. The click
    // after it opens the menu again for the collection.
    ClickMachine(*play, Machine());
    EXPECT_TRUE(onMachine("$12.50"));
    ClickMachine(*play, Machine());
    Choose(*play, "Collect");
    EXPECT_EQ(std::ranges::count(playtest::ListTexts(), std::string("$12.50"), &playtest::VisibleText::text), 1)
        << "The money box shows the amount, and the sign does not show through the veil beside it";
    CollectMoney(*play);
    AwaitMiniGameEnd(*play);
    PutAway(*play);
    // An emptied machine has no sign at all, rather than one that says zero.
    EXPECT_FALSE(onMachine("$12.50"));
    EXPECT_FALSE(onMachine("$0.00"));
}

TEST_F(MiniGames, OnlyMatchingCoinsClingAndAllOfThemDrop) {
    MoneyGeneratorController::Instance()->moneySettings = {
        .coinPreferenceRatio = 1,
        .preferSmallerCoinsRatio = 0,
        .allowedMoneyTypes = {MoneyType::Coin25Cent, MoneyType::Coin1Cent},
    };
    // Four quarters and a cent make 1.01, hence the five coins expected below.
    Spawn<Debug_MiniGameInitializer>().StartMoneyCollectMiniGame(1.01f);
    const auto coins = FindAll<MoneyDraggable>();
    ASSERT_EQ(coins.size(), 5);
    play->Press(*coins.front());
    for (const MoneyDraggable* coin : coins) play->Move(Target::InWorld(coin->Position()));
    play->Move("CoinTray");
    play->Wait(0.5f);
    // Of the four quarters one is held and three cling to it; the cent does not match and stays
    // behind. Nothing counts as collected while the stack is held, even over the tray.
    EXPECT_EQ(FindFirst<MoneyMagnetCollector>()->GetStackedCoins().size(), 3);
    EXPECT_FALSE(FindFirstWhere<MoneyDraggable>(&MoneyDraggable::IsCollected));

    play->Release();
    play->Wait(0.5f);
    for (const MoneyDraggable* coin : coins) EXPECT_EQ(coin->IsCollected(), coin->moneyType == MoneyType::Coin25Cent);
}

TEST_F(MiniGames, EveryPieceDroppedInTheCollectingBoxIsHeardAsItGoesIn) {
    // A bill and two coins that may cling together.
    MoneyGeneratorController::Instance()->moneySettings = {
        .coinPreferenceRatio = 0,
        .allowedMoneyTypes = {MoneyType::Coin50Cent, MoneyType::Bill5Dollar},
    };
    const SoundRecord& heard = SoundRecord::Listen();
    Spawn<Debug_MiniGameInitializer>().StartMoneyCollectMiniGame(6);
    // A 5 dollar bill and two 50 cent coins make the 6 dollars.
    ASSERT_EQ(FindAll<MoneyDraggable>().size(), 3);
    const auto collected = [] {
        return static_cast<int>(std::ranges::count_if(FindAll<MoneyDraggable>(), &MoneyDraggable::IsCollected));
    };

    int landed = 0;
    // Drags one uncollected piece per round until none is left. If the coins cling, one drag lands
    // both, so the sounds are compared with the growth of the count and not with one. The
    // assertion that the count grew also ends the loop when a drag misses, which would otherwise
    // repeat forever.
    while (const MoneyDraggable* piece = FindFirstWhere<MoneyDraggable>(std::not_fn(&MoneyDraggable::IsCollected))) {
        const bool isCoin = IsCoin(piece->moneyType);
        const std::string sound = isCoin ? "common/coin" : "vending/bill_rustle";
        play->Press(*piece);
        play->Move(isCoin ? "CoinTray" : "BillTray");
        // Held, the piece cannot drop: what sounds from now on follows the letting go.
        const float released = engine::Time::Now();
        play->Release();
        // Waits for what is left of the 0.8 seconds, since the release itself may already have
        // taken some of them.
        play->Wait(released + 0.8f - engine::Time::Now());
        const int now = collected();
        ASSERT_GT(now, landed) << "the drag of " << EnumName(piece->moneyType) << " missed the tray";
        // Counting from the release leaves out the rustle that a bill makes when it is picked up.
        const auto landings = heard.Begun(sound, released);
        EXPECT_EQ(Count(landings), now - landed) << sound << " within 0.8 s of letting go";
        for (const auto& landing : landings) EXPECT_GT(landing.settings.volume, 0.5f);
        landed = now;
    }
    // Gives a sound that comes late or twice the time to show up before the totals are counted.
    play->Wait(2);
    EXPECT_EQ(Count(heard.Begun("common/coin")), 2) << "each coin lands once";
    EXPECT_EQ(Count(heard.Begun("vending/bill_rustle")), 2) << "the bill rustles as it is picked up, and as it lands";
}

TEST_F(MiniGames, ScrubbingOffEveryBlobCleansTheMachine) {
    Install();
    Condition<MachineCleanliness>().SetCurrentCleanliness(0.1f);
    Begin("Chores/Clean");
    // One blob scrubbed before closing changes nothing: the cleanliness stays at exactly 0.1, and
    // the next game has its full ten blobs.
    play->Click(*FindFirst<MudChunk>());
    Choose(*play, "CloseMiniGame");
    EXPECT_EQ(Condition<MachineCleanliness>().Cleanliness(), 0.1f);

    const LogCapture log;
    Begin("Chores/Clean");
    EXPECT_EQ(FindAll<MudChunk>().size(), 10);
    ScrubMud(*play);
    EXPECT_TRUE(log.Has("Calling: MachineCleanliness"));
    AwaitMiniGameEnd(*play);
    Launch();
    EXPECT_EQ(Condition<MachineCleanliness>().Cleanliness(), 1);
}

TEST_F(MiniGames, AFinishedGameIsPaidAndClosedOnceByItsOwnEnd) {
    Install();
    MiniGameController& games = *MiniGameController::Instance();
    // From the fifth blob on, every blob reports the completion again.
    dynamic_cast<CleanMiniGame&>(*games.GetMiniGame(MiniGameType::Cleaning)).completeThreshold = 0.5f;
    // A blob that can still be scrubbed has its collider enabled. One must be left, which the
    // lowered threshold provides by completing the game early.
    const auto scrubAnotherBlob = [this] {
        const auto* mud = FindFirstWhere<MudChunk>([](const MudChunk& blob) { return blob.col->IsEnabled(); });
        play->Press(Target::InWorld(mud->Position()));
        play->Release();
    };
    // The log has one such line for each time a result is handed to the cleanliness, so a count
    // above one means that the game was paid twice.
    const auto deliveries = [](const LogCapture& log) {
        return std::ranges::count_if(log.Lines(),
                                     [](const auto& line) { return line.text == "Calling: MachineCleanliness"; });
    };

    const LogCapture log;
    Condition<MachineCleanliness>().SetCurrentCleanliness(0.1f);
    Begin("Chores/Clean");
    ScrubMud(*play);
    play->Wait(1);
    scrubAnotherBlob();
    EXPECT_EQ(deliveries(log), 1);
    AwaitMiniGameEnd(*play);
    Condition<MachineDurability>().DecreaseToBroken();
    Begin("Chores/Repair");
    // The blob scrubbed a second after the completion would, with an end of its own, close
    // whatever plays at 1 + 3 = 4 seconds. The repair begins at about 3 and is still watched at
    // about 5, so such a late end would be caught.
    play->Wait(MiniGameController::END_DELAY - 1);
    EXPECT_TRUE(IsPlaying()) << "closed by the end of the blob scrubbed after the completion";

    // A game that a developer starts while a finished one waits for its end.
    Choose(*play, "CloseMiniGame");
    Condition<MachineCleanliness>().SetCurrentCleanliness(0.1f);
    Begin("Chores/Clean");
    ScrubMud(*play);
    Spawn<Debug_MiniGameInitializer>().StartWrenchTighteningMiniGame();
    // Longer than the cleaning's end delay, so its end has come and gone and must have left the
    // wrench game alone.
    play->Wait(MiniGameController::END_DELAY + 1);
    EXPECT_TRUE(games.GetMiniGame(MiniGameType::WrenchTightening)->Object().IsActive());
    EXPECT_TRUE(IsPlaying());
}

TEST_F(MiniGames, GraffitiTakesFourRubsAndOnlyItsCopyIsErased) {
    Install();
    Condition<MachineGraffiti>().ApplyRandomGraffiti();
    // Keeps hold of the machine's own sprite, to show later that the rubbing changed just the
    // game's copy.
    const SpritePtr original = Condition<MachineGraffiti>().CurrentSprite();
    Begin("Chores/WipeGraffiti");

    GraffitiCleaner& cleaner = *FindFirst<GraffitiCleaner>();
    const Vec2 middle(0.5f);
    // The middle must still be visible before each of the four rubs and gone after the last, so
    // both three and five would fail.
    for (int rub = 0; rub < 4; ++rub) {
        EXPECT_GT(cleaner.graffitiRenderer->sprite->PixelAt(middle).a, 0);
        cleaner.EraseAtWorldPosition(Vec2(cleaner.Position()));
    }
    EXPECT_EQ(cleaner.graffitiRenderer->sprite->PixelAt(middle).a, 0);
    EXPECT_EQ(original->PixelAt(middle).a, 255);
    // Erasing one spot is not yet wiping: the machine keeps its graffiti until the game is
    // completed.
    EXPECT_TRUE(Condition<MachineGraffiti>().HasGraffiti());

    RubGraffiti(*play);
    EXPECT_FALSE(Condition<MachineGraffiti>().HasGraffiti());
}

TEST_F(MiniGames, TheButtonMendsABrokenMachine) {
    Install();
    Condition<MachineDurability>().DecreaseToBroken();
    Begin("Chores/Repair");
    PressRepairButton(*play);
    AwaitMiniGameEnd(*play);
    Launch();
    EXPECT_EQ(Condition<MachineDurability>().CurrentDurability(), 1);
}

TEST_F(MiniGames, AFlickKeepsAScrewsProgressAndAnyOrderCompletes) {
    auto& game =
        dynamic_cast<ScrewdriveMiniGame&>(*MiniGameController::Instance()->GetMiniGame(MiniGameType::Screwdriver));
    game.minBoltCount = 3;
    Spawn<Debug_MiniGameInitializer>().StartScrewDriverMiniGame();
    // Starting with the last screw in the list shows that the order is free.
    const ScrewDriveMounting& last = *game.mountingList.back();
    FitScrewdriver(*play, last);
    ASSERT_TRUE(play->WaitUntil([&last] { return last.Progress() > 0.4f; }));
    // The flick: the pointer jumps 100 pixels away while the button is still down, and then lets
    // go. The screwdriver must come off the screw.
    play->Move(Target::OnScreen(Input::PointerPosition() + Vec2(0, 100)));
    play->Release();
    play->Wait(1);
    EXPECT_FALSE(last.screwDriveDraggable->IsLocked());
    // The lower bound shows that the progress was not lost, the upper one that the screw did not
    // go on turning without the screwdriver.
    EXPECT_THAT(last.Progress(), testing::AllOf(testing::Gt(0.4f), testing::Lt(0.6f)));

    DriveScrews(*play);
    // Screws driven home stand at one height, so the one that was interrupted must have gone as
    // deep as the rest.
    for (const auto& screw : game.mountingList) {
        EXPECT_NEAR(screw->Position().y, game.mountingList.front()->Position().y, 0.05f);
    }
    // The pointer is still hidden while the finished game waits for its end, and must come back
    // with it.
    EXPECT_FALSE(SystemCursor::Current().visible);
    AwaitMiniGameEnd(*play);
    EXPECT_TRUE(SystemCursor::Current().visible);
}

}  // namespace

}  // namespace game::vending
