/*
 * Plays the soy sauce and wasabi stations with drags, clicks and keys and checks what is left in
 * bowls, stock and pop-up. The fixture builds both stations beside a canvas, which the grinding
 * pop-up needs to open. To grind, a test gets the pop-up from StartGrinding and hands it to Grind,
 * which rubs until the progress is reached. After a delivery or a grinding, time has to run before
 * the result can be read.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "restaurant/stations/condiments/main_wasabi_bowl.h"
#include "restaurant/stations/condiments/soy_sauce_bottle.h"
#include "restaurant/stations/condiments/soy_sauce_bowl.h"
#include "restaurant/stations/condiments/wasabi_bowl.h"
#include "restaurant/stations/condiments/wasabi_grater.h"
#include "restaurant/stations/condiments/wasabi_grinding_pop_up.h"
#include "restaurant/stations/condiments/wasabi_root.h"
#include "restaurant/stations/station_test.h"
#include "scenes/common/ui_kit.h"

namespace game {
namespace {

class Condiments : public StationTest {
protected:
    Condiments() {
        Build([this] {
            host = kit::AddCanvas("Host", 5);
            AddSoySauceStation();
            AddWasabiStation();
        });
    }

    // The grater must be able to take the root, with stock left and the main bowl not full;
    // otherwise there is no pop-up to return.
    WasabiGrindingPopUp& StartGrinding() {
        Carry(The<WasabiRoot>(), The<WasabiGrater>());
        Step();
        return The<WasabiGrindingPopUp>();
    }
    /// Moves the tip of the root along `path(move)`, from the middle of the grater. Returns the moves it took.
    int Grind(WasabiGrindingPopUp& popUp, const std::function<Vec2(int)>& path) {
        // The pointer holds the root by its middle while its tip is what counts, so the offset
        // between the two is taken off the grater's centre.
        const Vec2 middle = CenterOf(*popUp.popupPanel) + popUp.graterCenterOffset - popUp.wasabiRootCheckOffset;
        MoveTo(CenterOf(*popUp.wasabiRootImage));
        Press();
        int moves = 0;
        while (popUp.Progress() < popUp.requiredProgress && moves < 1000) MoveTo(middle + path(moves++));
        Release();
        return moves;
    }
    // Twelve moves make one turn, as each adds 30 degrees at a radius of 60.
    static Vec2 Circle(int move) { return Rotated({60, 0}, 30.f * move); }

    Ref<Canvas> host;
};

TEST_F(Condiments, ADeliveredSoyBowlIsReplacedByOneThatWorksAsWell) {
    const Vec3 home = The<SoySauceBowl>().Position();
    const Vec3 bottleHome = The<SoySauceBottle>().Position();
    // With one of the two bowls gone there is no spare, so the second round depends on the bowl
    // that replaces the delivered one.
    FindAll<SoySauceBowl>().back()->Object().DestroyNow();
    for (int round = 0; round < 2; ++round) {
        Customer& customer = Seat({.wantsSoySauce = true});
        Carry(The<SoySauceBowl>(), customer.Position() + Vec3(customer.deliveryZoneOffset, 0));
        Carry(The<SoySauceBottle>(), home);
        EXPECT_FALSE(The<SoySauceBowl>().IsFilled());
        RunFor(0.9f);
        EXPECT_TRUE(customer.WantsDirectExtra(OrderStepType::SoySauce)) << "an empty bowl cannot be served";
        EXPECT_THAT(The<SoySauceBottle>().Position(), IsNear(bottleHome));

        Carry(The<SoySauceBowl>(), customer.Position() + Vec3(customer.deliveryZoneOffset, 0));
        RunFor(0.5f);
        EXPECT_FALSE(customer.WantsDirectExtra(OrderStepType::SoySauce));
        ASSERT_EQ(Count(FindAll<SoySauceBowl>()), 1);
        EXPECT_THAT(The<SoySauceBowl>().Position(), IsNear(home));
        customer.Object().DestroyNow();
    }
}

TEST_F(Condiments, ABowlComesHomeAtFullSizeAndEmptyOnlyIfItWasTaken) {
    enum class Guest { WantsSoy, Leaves, Takes };
    auto& bowl = The<WasabiBowl>();
    const Vec3 home = bowl.Position();
    bowl.Fill();
    // The bowl is filled once for all three guests, so the one who empties it must come last.
    for (const Guest guest : {Guest::WantsSoy, Guest::Leaves, Guest::Takes}) {
        SCOPED_TRACE(static_cast<int>(guest));
        Customer& customer = Seat({.wantsWasabi = guest != Guest::WantsSoy, .wantsSoySauce = guest == Guest::WantsSoy});
        // A dismissed customer may be gone after the run and leave the reference dangling; the Ref
        // tells whether there is still something to destroy.
        const Ref<GameObject> object = customer.Object();
        Carry(bowl, customer.Position() + Vec3(customer.deliveryZoneOffset, 0));
        if (guest == Guest::Leaves) customer.ForceDismiss();
        RunFor(1);
        EXPECT_EQ(bowl.IsEmpty(), guest == Guest::Takes);
        EXPECT_THAT(bowl.Position(), IsNear(home));
        EXPECT_THAT(bowl.Object().LocalScale(), IsNear(Vec3(1)));
        if (object) object->DestroyNow();
    }
}

TEST_F(Condiments, CirclesGrindThreeTimesAsFastAndTopUpTheBowl) {
    auto& mainBowl = The<MainWasabiBowl>();
    const int roots = The<WasabiRoot>().CurrentStock();
    EXPECT_EQ(Grind(StartGrinding(), [](int move) { return Vec2(0, move % 2 * 40); }), 200);
    RunFor(1);
    EXPECT_EQ(mainBowl.CurrentUses(), 4);
    Carry(The<WasabiRoot>(), The<WasabiGrater>());
    EXPECT_FALSE(The<WasabiGrater>().IsGrinding()) << "the bowl is full";

    Carry(mainBowl, The<WasabiBowl>());
    // The second drop finds the small bowl filled and must cost nothing: the uses go from 4 to 3,
    // not to 2.
    Carry(mainBowl, The<WasabiBowl>());
    EXPECT_TRUE(The<WasabiBowl>().HasWasabi());
    EXPECT_EQ(mainBowl.CurrentUses(), 3);

    // Counting a straight move as 1 of 200, the first six moves give 6 and 64 triple ones give
    // 192, together 198; the 65th passes the goal.
    EXPECT_EQ(Grind(StartGrinding(), Circle), 6 + 65) << "a circle is known by its fifth turn, on the seventh move";
    Tap(Key::Escape);
    RunFor(1);
    EXPECT_EQ(mainBowl.CurrentUses(), 4);
    EXPECT_EQ(The<WasabiRoot>().CurrentStock(), roots - 2);
    EXPECT_FALSE(FindFirst<WasabiGrindingPopUp>());
}

TEST_F(Condiments, RubbingBesideTheGraterDoesNothingAndGivingUpLosesTheRoot) {
    SetStock(Ingredient("Wasabi Root"), 1);
    auto& popUp = StartGrinding();
    // Shifted by the whole width of the grater area, the circle misses it, so Grind runs to its
    // cap.
    Grind(popUp, [&](int move) { return Circle(move) + Vec2(popUp.graterAreaSize.x, 0); });
    EXPECT_EQ(popUp.Progress(), 0);
    Click(*popUp.closeButton);
    RunFor(1);
    EXPECT_TRUE(The<MainWasabiBowl>().IsEmpty());
    EXPECT_TRUE(The<WasabiGrater>().CanAcceptWasabi());

    Carry(The<WasabiRoot>(), The<WasabiGrater>());
    EXPECT_FALSE(The<WasabiGrater>().IsGrinding()) << "there is no root left";
}

TEST_F(Condiments, TheGrindingOutlastsAPauseAndAHiddenHost) {
    auto& popUp = StartGrinding();
    pause->PauseGame();
    Step();
    EXPECT_FALSE(popUp.GetComponent<Canvas>()->IsShown()) << "it would cover the pause menu";
    pause->ContinueGame();
    Tap(Key::Escape);

    Grind(popUp, Circle);
    // The host is hidden as soon as the goal is reached, before RunFor gives the pop-up time to
    // finish; the wasabi must still arrive.
    host->Object().SetActive(false);
    RunFor(1);
    host->Object().SetActive(true);
    RunFor(1);
    EXPECT_TRUE(The<MainWasabiBowl>().IsFull());
}

TEST_F(Condiments, APopUpThatCannotOpenLeavesTheGraterFree) {
    const LogCapture log(LogLevel::Error);
    host->Object().DestroyNow();
    // The grater has to give up its grinding state when the opening fails, or it would stay busy
    // without a pop-up.
    The<WasabiGrater>().StartGrinding();
    EXPECT_TRUE(log.Has("Sahnede Canvas bulunamadi!"));
    EXPECT_FALSE(The<WasabiGrater>().IsGrinding());
}

}  // namespace
}  // namespace game
