/*
 * Follows a cup of tea from herb and hot water to the customer or the slop bowl and checks the
 * counts of water, herbs, cups and money on the way. Cup asks the spawner for its active cup at
 * each call, since a delivery puts another in its place. Tests of the kettle boil it, drag it to a
 * cup that holds a herb and let time run, while tests of serving take the shortcut MakeTea.
 */
#include "common/persistence/preferences/save.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/stations/station_test.h"
#include "restaurant/stations/tea/slop_bowl.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"
#include "restaurant/stations/tea/tea_herb_station.h"
#include "restaurant/stations/tea/tea_kettle.h"
#include "scenes/common/services.h"

namespace game {
namespace {

using testing::HasSubstr;

class Tea : public StationTest {
protected:
    Tea() { Build(AddTeaCorner); }

    static TeaCup& Cup() { return *Ref(The<TeaCupSpawner>().ActiveCup()); }
    static TeaKettle& Kettle() { return The<TeaKettle>(); }
    static TeaHerbStation& Jar() { return The<TeaHerbStation>(); }

    void Boil() {
        Use(Kettle());
        ASSERT_TRUE(RunUntil([] { return Kettle().IsReady(); }));
    }
    // Makes a ready tea without the kettle, so no boil is needed and no time has to run.
    TeaCup& MakeTea() {
        Cup().AddHerb(matcha);
        Cup().AddWater();
        return Cup();
    }

    const TeaHerbData* matcha = Herb("matcha");
};

TEST_F(Tea, ABoilFillsThreeCupsAndACancelledPourCostsNothing) {
    const Vec3 home = Kettle().Position();
    Boil();
    Cup().AddHerb(matcha);
    Carry(Kettle(), Cup());
    EXPECT_TRUE(Cup().IsFilling()) << "letting go does not end a pour";
    const auto steams = [] { return Kettle().steamRenderer->Object().IsActive(); };
    EXPECT_TRUE(steams()) << "the water is still hot while it pours";
    // Escape cancels the pour: the herb stays in the cup and the kettle keeps all three uses,
    // which the first round of the loop confirms.
    Tap(Key::Escape);
    EXPECT_TRUE(Cup().HasHerb());
    EXPECT_FALSE(Cup().IsFilling());

    for (int left = 3; left > 0; --left) {
        EXPECT_EQ(Kettle().CurrentUses(), left);
        Cup().AddHerb(matcha);
        Carry(Kettle(), Cup());
        EXPECT_TRUE(steams());
        RunFor(2.1f);
        EXPECT_TRUE(Cup().IsReady());
        EXPECT_THAT(Kettle().Position(), IsNear(home));
        Use(The<SlopBowl>());
        EXPECT_TRUE(Cup().IsEmpty());
    }
    EXPECT_EQ(Kettle().State(), TeaKettle::KettleState::Empty);
    EXPECT_FALSE(steams());
}

TEST_F(Tea, AHerbInACupThatWasPouredAwayDoesNotLookLikeTea) {
    // This reference stays valid to the end because the slop bowl empties the cup without
    // replacing it.
    const SpriteRenderer& content = *Cup().contentRenderer;
    const auto looks = [&] { return std::pair(content.sprite, content.Object().LocalPosition().y); };
    Cup().AddHerb(matcha);
    const auto withHerb = looks();
    Cup().StartFilling(nullptr);
    RunFor(2.1f);
    // If the pour changed nothing that can be seen, the last comparison would prove nothing.
    ASSERT_NE(looks(), withHerb);
    Use(The<SlopBowl>());
    Cup().AddHerb(matcha);
    EXPECT_EQ(looks(), withHerb);
}

TEST_F(Tea, APourThatNeverEndsIsGivenUp) {
    Boil();
    // A pour of 20 seconds is longer than is allowed: it has to be given up within 8.1 seconds,
    // and the kettle keeps the use.
    Cup().fillDuration = 20;
    Cup().AddHerb(matcha);
    Carry(Kettle(), Cup());
    RunFor(8.1f);
    EXPECT_FALSE(Cup().IsFilling());
    EXPECT_EQ(Kettle().CurrentUses(), 3);
}

TEST_F(Tea, OnlyAHerbThatTheCupTakesIsSpent) {
    const int before = stock->GetHerbStock(matcha);
    // One of the four drags may spend a herb. This one ends away from the cup, the third comes
    // while a herb is still falling, and the fourth finds a cup that has one.
    Carry(Jar(), Vec3(0, 5, 0));
    Carry(Jar(), Cup());
    Carry(Jar(), Cup());  // While the first is still falling.
    RunFor(0.5f);
    Carry(Jar(), Cup());
    RunFor(0.5f);
    EXPECT_EQ(Cup().CurrentHerb(), matcha);
    EXPECT_EQ(stock->GetHerbStock(matcha), before - 1);
    EXPECT_FALSE(GameObject::Find("Dragged_Matcha"));
}

TEST_F(Tea, AnEmptyJarGivesAHerbOnlyAgainstThePenalty) {
    while (stock->HasHerbStock(matcha)) stock->UseHerbStock(matcha);
    const int penalty = stock->GetHerbOverusePenalty(matcha);
    // One short of the penalty, the herb is refused and the cup stays empty for the next round;
    // with the exact sum it is granted and the money ends at 0.
    for (const int money : {penalty - 1, penalty}) {
        ledger->SetMoney(money);
        Carry(Jar(), Cup());
        RunFor(0.5f);
        EXPECT_EQ(Cup().HasHerb(), money == penalty);
    }
    EXPECT_EQ(ledger->GetTotalMoneyInt(), 0);
    EXPECT_THAT(Jar().GetTooltipText(), HasSubstr(Format("x-1 | Penalty: ¥{0}/use", penalty)));
}

TEST_F(Tea, AnEmptyJarPricesItsPenaltyInThePlayersWords) {
    Compose(AddPreferencesAndTranslator);
    Save::WriteInt(pref_keys::LANGUAGE, 1);  // German
    while (stock->HasHerbStock(matcha)) stock->UseHerbStock(matcha);
    // One use beyond zero brings the stock to -1, the number that the tooltip shows.
    stock->UseHerbStock(matcha);
    EXPECT_THAT(Jar().GetTooltipText(),
                HasSubstr(Format("x-1 | Strafe: ¥{0}/Portion", stock->GetHerbOverusePenalty(matcha))));
}

TEST_F(Tea, AWashedCupOnItsWayBackTakesNoHerb) {
    auto& washed = *Instantiate(MakeTeaCup, {-14, 0, 0}).GetComponent<TeaCup>();
    washed.isCleanReturn = true;
    const int before = stock->GetHerbStock(matcha);
    Carry(Jar(), washed);
    RunFor(0.5f);
    EXPECT_TRUE(washed.IsEmpty());
    EXPECT_EQ(stock->GetHerbStock(matcha), before);
}

TEST_F(Tea, EachDeliverySpendsACupAndAWashedOneReplacesTheLast) {
    stock->SetCupStock(2);
    const Vec3 home = Cup().Position();
    for (int left = 1; left >= 0; --left) {
        Customer& customer = Seat({.drinks = {matcha}});
        Carry(MakeTea(), customer);
        RunFor(0.5f);
        EXPECT_FALSE(customer.WantsDrink(matcha));
        EXPECT_EQ(stock->CupStock(), left);
        // The served cup still exists beside its replacement, which makes two after the first
        // delivery; after the second there is no stock for a new one, which leaves one.
        EXPECT_EQ(Count(FindAll<TeaCup>()), 1 + left);
        customer.Object().DestroyNow();
    }
    EXPECT_THAT(The<TeaCupSpawner>().GetTooltipText(), HasSubstr("No stock! Wash the cups."));

    // Two washed cups are added to the stock, but a single one may stand at the spawner.
    stock->AddCupStock(1);
    stock->AddCupStock(1);
    ASSERT_EQ(Count(FindAll<TeaCup>()), 1);
    EXPECT_THAT(Cup().Position(), IsNear(home));
}

TEST_F(Tea, ARefusedCupComesBackAsItWas) {
    const Vec3 home = Cup().Position();
    const int cups = stock->CupStock();
    Customer& wantsAnother = Seat({.drinks = {Herb("hibiscus")}});
    // The refusal comes at the drop, so the cup is home without any time passing, and the same tea
    // serves for the second customer.
    Carry(MakeTea(), wantsAnother);
    EXPECT_THAT(Cup().Position(), IsNear(home));
    wantsAnother.Object().DestroyNow();

    Customer& leaving = Seat({.drinks = {matcha}});
    Carry(Cup(), leaving);
    leaving.ForceDismiss();
    RunFor(1);
    EXPECT_TRUE(Cup().IsReady());
    EXPECT_THAT(Cup().Position(), IsNear(home));
    EXPECT_THAT(Cup().Object().LocalScale(), IsNear(Vec3(1)));
    EXPECT_EQ(stock->CupStock(), cups);
    MoveTo(OnScreen(Cup()));
    Press();
    EXPECT_TRUE(Cup().IsDragging());
}

TEST_F(Tea, ACupWithoutPicturesOfItsOwnGetsAStreamAndCanStandANewCup) {
    auto& plain = Spawn<TeaCup>("Plain", {3, 3, 0});
    plain.teaCupTemplate = MakeTeaCup;
    plain.fillDuration = 7;
    Step();
    const Sprite& stream = *plain.GetPourPreviewSprite();
    EXPECT_GT(stream.PixelAt({0.75f, 0.99f}).a, 0);
    EXPECT_EQ(stream.PixelAt({0.75f, 0}).a, 0) << "it narrows on the way down";

    // The clone takes over the fill time of 7 and stands where the corner's own cup does, not at
    // (3, 3).
    plain.SpawnNewCupAtOriginalPosition();
    const TeaCup& clone = *FindAll<TeaCup>().back();
    EXPECT_EQ(clone.fillDuration, 7);
    EXPECT_THAT(clone.Position(), IsNear(Cup().Position()));
}

}  // namespace
}  // namespace game
