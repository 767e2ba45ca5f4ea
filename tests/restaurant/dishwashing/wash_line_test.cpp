/*
 * Sends plates and cups through the washing area: from the dirty stacks into the soaking basin, on
 * to the scrubbing rack, through the rinse basin and into the drying rack, where a cloth finishes
 * them. Basins draw on the shared water tanks and the soap, and they hand their dishes to the next
 * rack, so a full rack holds up the basin before it. Many tests fill a station while a dish is on
 * its way and then check that it can still be picked up. The sponge panel, table stains and the
 * clean pile are covered at the end.
 */
#include "common/core/ledger/event_data_manager.h"
#include "common/core/world/pie_timer.h"
#include "driver/screen_survey.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/clean_dish_stack.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/drying/drying_cloth.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "restaurant/dishwashing/sponge/dirt_spot.h"
#include "restaurant/dishwashing/sponge/dish_washing_ui.h"
#include "restaurant/dishwashing/supplies/soap_controller.h"
#include "restaurant/dishwashing/supplies/water_tank_manager.h"
#include "restaurant/dishwashing/tables/table_dirt.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/belt/belt.h"
#include "scenes/restaurant/belt/plates.h"
#include "scenes/restaurant/dishwashing/dishwashing.h"
#include "scenes/restaurant/floor_plan.h"
#include "scenes/restaurant/stations/stations.h"
#include "support/play_test.h"

namespace game {
namespace {

// The order counts, because MakeDirty compares the stages with >=.
enum class Washed { Not, Scrubbed, Rinsed };

/// The washing area and the belt, with nothing else of the restaurant.
class WashLine : public PlayTest {
protected:
    WashLine() {
        Compose([] {
            Spawn<Camera>("Camera", {floor_plan::DISH, floor_plan::CAMERA_Z}).orthographicSize = 8;
            Spawn<EventDataManager>();
            BuildBelt();
            BuildDishwashing();
        });
    }

    // Makes a dish that has been through the line up to the given stage, without running it.
    // Soaked and scrubbed are set together, so a Rinsed dish carries all three marks. It appears
    // at height 30, away from the stations.
    template <class Dish>
    static Dish* MakeDirty(const Template& source, Washed washed) {
        auto* dish = Instantiate(source, Vec3(0, 30, 0)).GetComponent<Dish>();
        dish->SetDirtyDish(true);
        dish->SetSoaked(washed >= Washed::Scrubbed);
        dish->SetScrubbed(washed >= Washed::Scrubbed);
        dish->SetRinsed(washed >= Washed::Rinsed);
        return dish;
    }
    static ServingPlate* Plate(Washed washed = Washed::Not) {
        return MakeDirty<ServingPlate>(PlateTemplate(PlateTier::Red), washed);
    }
    static TeaCup* Cup(Washed washed = Washed::Not) { return MakeDirty<TeaCup>(MakeTeaCup, washed); }
    // A failed assertion leaves only this helper, not the test that called it, so the test goes on
    // with a station that is not filled as planned.
    static void Load(WashStation& station, int plates, Washed washed) {
        for (int i = 0; i < plates; ++i) ASSERT_TRUE(station.TryAddDish(Plate(washed)));
    }
    // A dish can be grabbed only if it is draggable and its collider is on; checking one of the
    // two would not be enough.
    static bool IsLoose(const IDishwashable& dish) {
        return dish.IsDraggable() && dish.DishObject().GetComponent<Collider>()->IsEnabled();
    }
    /// A wet plate in the drying rack, just clicked.
    ServingPlate* ClickWetPlate() {
        ServingPlate* plate = Plate(Washed::Rinsed);
        Drying().TryAddDish(plate, true);
        play->Click(*plate);
        return plate;
    }

    static DirtyDishStack& Plates() { return *DirtyDishStack::Instance(); }
    static DirtyCupStack& Cups() { return *DirtyCupStack::Instance(); }
    static SoakingStation& Soaking() { return *SoakingStation::Instance(); }
    static ScrubbingStation& Scrubbing() { return *ScrubbingStation::Instance(); }
    static RinseStation& Rinse() { return *RinseStation::Instance(); }
    static DryingStation& Drying() { return *DryingStation::Instance(); }
    static WaterTankManager& Tanks() { return *WaterTankManager::Instance(); }
    static SoapController& Soap() { return *SoapController::Instance(); }
    static EventDataManager& Ledger() { return *EventDataManager::Instance(); }
};

TEST_F(WashLine, EachStationTakesOnlyItsOwnStage) {
    // The scrubbing rack and the rinse basin both take dishes at the Scrubbed stage.
    const std::pair<WashStation*, Washed> stations[] = {{&Soaking(), Washed::Not},
                                                        {&Scrubbing(), Washed::Scrubbed},
                                                        {&Rinse(), Washed::Scrubbed},
                                                        {&Drying(), Washed::Rinsed}};
    for (const auto& [station, due] : stations) {
        SCOPED_TRACE(station->Name());
        // The wrong dish is a scrubbed one for the soaking basin and an unwashed one for the rest.
        // The right cup is then offered twice, since a station must not hold the same dish two
        // times.
        EXPECT_FALSE(station->TryAddDish(Plate(due == Washed::Not ? Washed::Scrubbed : Washed::Not)));
        TeaCup* cup = Cup(due);
        EXPECT_TRUE(station->TryAddDish(cup));
        EXPECT_FALSE(station->TryAddDish(cup));
    }
}

TEST_F(WashLine, ABasinTakesNoMoreThanItsRackHasRoomFor) {
    // Five of the six places are taken, so the basin may accept one plate, although it has room
    // for two.
    Load(Scrubbing(), 5, Washed::Scrubbed);
    ServingPlate* second = Plate();
    Load(Soaking(), 1, Washed::Not);
    EXPECT_FALSE(Soaking().TryAddDish(second));
    EXPECT_FALSE(Soaking().IsSoaking()) << "another dirty plate is still to come";

    // The button starts the basin without waiting for the second plate.
    play->Click("SoakingButton");
    EXPECT_TRUE(Soaking().IsSoaking());
    EXPECT_TRUE(RunUntil([] { return Scrubbing().IsFull(); }, 3));
    // One soak uses 10 of the cold water and 10 of the soap, whatever the number of dishes.
    EXPECT_EQ(Tanks().currentColdWater, 90);
    EXPECT_EQ(Soap().currentSoapCapacity, 90);
}

using FreshRack = EngineTest;

/// Its slots are laid out when it starts; until then it has none free.
TEST_F(FreshRack, CountsAsFullUntilItsSlotsAreLaidOut) {
    const Ref<DishRack> drying(Spawn<DryingStation>("Drying"));
    const Ref<DishRack> scrubbing(Spawn<ScrubbingStation>("Scrubbing"));
    EXPECT_TRUE(drying->IsFull() && scrubbing->IsFull());
    Step();
    EXPECT_FALSE(drying->IsFull() || scrubbing->IsFull());
    // Both racks have places after one step; the drying rack has six.
    EXPECT_EQ(drying->FreeSlots(), 6);
}

TEST_F(WashLine, ASoakWithoutSoapKeepsItsWaterAndStartsOnceThePenaltyCanBePaid) {
    Soap().currentSoapCapacity = 0;
    // The penalty for soaking without soap is 30, so 29 is one short. The basin must settle this
    // before it draws water, or the tank would lose some on every failed attempt.
    Ledger().SetMoney(29);
    Load(Soaking(), 1, Washed::Not);
    RunFor(20);
    EXPECT_FALSE(Soaking().IsSoaking());
    EXPECT_EQ(Tanks().currentColdWater, 100);

    Ledger().SetMoney(30);
    // Nobody presses the button here: the basin tries again by itself once the money is there.
    EXPECT_TRUE(RunUntil([] { return Soaking().IsSoaking(); }, 2));
    EXPECT_EQ(Ledger().GetTotalMoney(), 0);
}

TEST_F(WashLine, TheRefillIsPaidOnlyForABottleThatNeedsIt) {
    Ledger().SetMoney(40);
    Soap().UseSoap();
    play->Click("SoapRefill");
    // The first refill costs 15 and fills the bottle. The second click finds it full and must be
    // free, which leaves 25 of the 40.
    play->Click("SoapRefill");
    EXPECT_TRUE(Soap().IsFull());
    EXPECT_EQ(Ledger().GetTotalMoney(), 25);
}

TEST_F(WashLine, TheSoapBarFlashesAfterADoseAndStaysWhileHovered) {
    const auto& fill = *Soap().Object().FindChild("SoapFillBar")->FindChild("Fill")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(fill.Alpha(), 0);
    // One dose takes 35 down to 25, which is low enough for the warning colour.
    Soap().currentSoapCapacity = 35;
    Soap().UseSoap();
    RunFor(1.4f);
    EXPECT_EQ(fill.GetColor(), Soap().barLowColor);
    // The bar is still visible after 1.4 seconds and has faded by 2.2. Under the pointer it has to
    // outlast that time, and it goes soon after the pointer leaves.
    RunFor(0.8f);
    EXPECT_EQ(fill.Alpha(), 0);

    play->Move(Soap());
    Soap().UseSoap();
    RunFor(3);
    EXPECT_EQ(fill.Alpha(), 1);
    play->Move(Rinse());
    RunFor(0.2f);
    EXPECT_EQ(fill.Alpha(), 0);
}

TEST_F(WashLine, ATankWarnsAtAFifthAndIsCriticalAtATenth) {
    // Three draws of 10 leave 30, 20 and 10 of 100. Both limits are inclusive: exactly 20 already
    // warns and exactly 10 is already critical.
    Tanks().currentColdWater = 40;
    for (const Color color : {Tanks().normalColor, Tanks().warningColor, Tanks().criticalColor}) {
        ASSERT_TRUE(Tanks().UseColdWater());
        EXPECT_EQ(Tanks().coldWaterFillBar->GetColor(), color);
    }
    EXPECT_TRUE(play->Shows("10.0L (10%)"));
}

TEST_F(WashLine, HotWaterIsDrawnOnlyForAWholeBatch) {
    // A batch needs 10, so the 5 that are left must stay in the tank and not be taken as part of
    // it.
    Tanks().currentHotWater = 5;
    ServingPlate* second = Plate(Washed::Scrubbed);
    Load(Rinse(), 1, Washed::Scrubbed);
    Rinse().TryAddDish(second);
    EXPECT_FALSE(Rinse().IsRinsing());
    EXPECT_EQ(Tanks().currentHotWater, 5);

    play->Tap(Key::J);
    play->Click("RinseButton");
    // The key has filled the tank from 5 to 100 before the batch took its 10.
    EXPECT_EQ(Tanks().currentHotWater, 90);
    EXPECT_TRUE(RunUntil([] { return Drying().DishCount() == 2; }, 3));
}

TEST_F(WashLine, APlateStandsUprightOnlyWhileItIsInTheRack) {
    ServingPlate* plate = Plate(Washed::Scrubbed);
    const SpriteRenderer& body = *plate->GetComponent<SpriteRenderer>();
    const BoxCollider& box = *plate->GetComponent<BoxCollider>();
    // Picture, drawing order and collider height are the things the rack changes. They are copied
    // before the plate goes in and must be restored when it is taken out.
    const auto looks = [&] { return std::tuple(body.sprite, body.sortingOrder, box.size.y); };
    const auto before = looks();
    Scrubbing().TryAddDish(plate);
    EXPECT_EQ(body.sprite, Scrubbing().redTierStationSprite);
    EXPECT_EQ(Scrubbing().TakeDish(), plate);
    EXPECT_EQ(looks(), before);
}

TEST_F(WashLine, ACupLeftLooseByAFullRackGoesOnByItsOwnDrag) {
    TeaCup* cup = Cup();
    Soaking().TryAddDish(cup);
    // The rack is filled after the cup has gone in, because the basin refuses a dish for which the
    // rack has no room. The finished cup then finds no place and must be left so that it can be
    // dragged.
    Load(Scrubbing(), 6, Washed::Scrubbed);
    ASSERT_TRUE(RunUntil([cup] { return IsLoose(*cup); }, 4));
    play->Drag(*cup, Rinse());
    EXPECT_TRUE(Rinse().Holds(*cup));
}

TEST_F(WashLine, ASoakedCupGoesOnFromTheCupStack) {
    // This cup is already past soaking, so a drag from the stack can take it straight to the rinse
    // basin.
    Cups().AddCup(Cup(Washed::Scrubbed));
    play->Drag(Cups(), Rinse());
    EXPECT_EQ(Rinse().DishCount(), 1);
}

TEST_F(WashLine, APlateRefusedAtBothEndsOfItsFlightCanStillBePickedUp) {
    ServingPlate* plate = Plate();
    Plates().AddDish(plate);
    // The click sends the plate off towards the basin. While it is in the air, both the stack it
    // left and the basin are filled, so it can neither arrive nor return.
    play->Click(Plates());
    Plates().DebugSpawnDishes(Plates().maxDishes);
    Load(Soaking(), 2, Washed::Not);
    // Long enough for the flight and for the two plates in the basin to move on, which makes room
    // for the drag below.
    RunFor(4);
    ASSERT_TRUE(IsLoose(*plate));
    play->Drag(*plate, Soaking());
    EXPECT_TRUE(Soaking().Holds(*plate));
}

TEST_F(WashLine, ACupRefusedOnItsWayFromAStackThatFilledUpGoesIntoTheBasinByHand) {
    TeaCup* cup = Cup();
    Cups().AddCup(cup);
    // The same for a cup: its stack is filled up behind it and the basin ahead of it.
    play->Click(Cups());
    while (!Cups().IsFull()) Cups().AddCup(Cup());
    Load(Soaking(), 2, Washed::Not);
    RunFor(4);
    ASSERT_TRUE(IsLoose(*cup));
    play->Drag(*cup, Soaking());
    EXPECT_TRUE(Soaking().Holds(*cup));
}

TEST_F(WashLine, ACupRefusedAtBothEndsOfItsFlightFromTheRackIsLeftLoose) {
    TeaCup* cup = Cup(Washed::Scrubbed);
    Scrubbing().TryAddDish(cup);
    RunFor(0.2f);
    play->Click(*cup);
    // Six plates fit because the click has already freed the cup's own place. With the basin full
    // as well, the cup has nowhere to go.
    Load(Scrubbing(), 6, Washed::Scrubbed);
    Load(Rinse(), 2, Washed::Scrubbed);
    RunFor(1);
    EXPECT_TRUE(IsLoose(*cup));
}

TEST_F(WashLine, ARinsedDishWaitsInTheBasinUntilTheRackHasRoom) {
    ServingPlate* plate = Plate(Washed::Scrubbed);
    Rinse().TryAddDish(plate);
    // The rack fills up while the plate is being rinsed, so the plate stays in the basin, and a
    // drag to the full rack must not lose it.
    Load(Drying(), 6, Washed::Rinsed);
    RunFor(3);
    play->Drag(*plate, Drying());
    RunFor(0.2f);
    EXPECT_EQ(Rinse().GetRinsedDish(), plate);

    // Finishing one dish opens a place in the rack; a click is then enough to send the waiting
    // plate there.
    Drying().RewardDryDish(Drying().GetCurrentDishesSnapshot().front(), true);
    play->Click(*plate);
    EXPECT_TRUE(Drying().Holds(*plate));
}

TEST_F(WashLine, RewardsTakeADishDownTheLineForFree) {
    Cups().AddCup(Cup());
    TeaCup* cup = Cups().TakeCup();
    // Each reward does a station's work at once and the dish is handed on in the same frame. Moves
    // begun by earlier stations must be stopped, or they would still pull at the cup after the
    // step.
    EXPECT_TRUE(Soaking().RewardProcessDish(cup));
    EXPECT_TRUE(Rinse().RewardProcessDish(Scrubbing().TakeDish(cup)));
    EXPECT_TRUE(Drying().RewardDryDish(cup, true));
    Step();
    EXPECT_TRUE(cup->isCleanReturn);
    EXPECT_EQ(cup->Position().y, 0) << "no earlier move still pulls at it";
    // The two tanks and the soap start at 100 each, so a sum of 300 shows that nothing was used.
    EXPECT_EQ(Tanks().currentColdWater + Tanks().currentHotWater + Soap().currentSoapCapacity, 300);
}

TEST_F(WashLine, ARewardDuringEitherZoomWaitsForItsEnd) {
    // The first round gives the reward during the zoom in. The second waits until the dish is in
    // view and cancels, so that the reward falls into the zoom out.
    for (const bool isCancelled : {false, true}) {
        SCOPED_TRACE(isCancelled ? "zooming out" : "zooming in");
        const Ref<ServingPlate> plate = ClickWetPlate();
        if (isCancelled) {
            RunFor(0.5f);
            play->Tap(Key::Escape);
        }
        // The reward is accepted at once but takes effect only when the zoom has ended, and the
        // focus must be released with it.
        EXPECT_TRUE(Drying().RewardDryDish(plate, true));
        EXPECT_FALSE(plate->isCleanReturn);
        EXPECT_TRUE(RunUntil([plate] { return plate->isCleanReturn; }, 1));
        EXPECT_FALSE(Drying().HasFocusedDish());
    }
}

TEST_F(WashLine, TheWrongClothDriesNothingAndEscapePutsTheDishBack) {
    ServingPlate* plate = ClickWetPlate();
    RunFor(0.5f);
    // This cloth is meant for cups. The strokes below sweep it across the plate at four heights,
    // yet the plate stays wet and the cloth keeps its five uses.
    play->Press("DryingCupCloth");
    for (const float y : {1.5f, 0.5f, -0.5f, -1.5f}) {
        for (const float x : {-5.f, 5.f}) play->Move(Target::InWorld(plate->Position() + Vec3(x, y, 0)), 0.3f);
    }
    play->Release();
    play->Tap(Key::Escape);
    RunFor(1);
    EXPECT_EQ(Drying().WetDishCount(), 1);
    // Zooming enlarges the dish, so cancelling has to bring back the scale it has in the rack.
    EXPECT_EQ(plate->Object().LocalScale().x, Drying().dishScaleInStation);
    EXPECT_EQ(DryingCupClothController::Instance()->currentUses, 5);
}

TEST_F(WashLine, TheDryingPieStandsClearOfTheTanksButtons) {
    for (IDishwashable* dish : std::initializer_list<IDishwashable*>{Plate(Washed::Rinsed), Cup(Washed::Rinsed)}) {
        Drying().TryAddDish(dish, true);
        play->Click(dish->DishObject());
        ASSERT_TRUE(RunUntil([] { return DryingMinigame::Instance()->IsOpen(); }, 2));
        // The pie lives in the world and the buttons are found on the screen, so its bounds are
        // converted before the two are compared.
        const Rect pie = Camera::Main()->WorldToScreenTransform().Apply(
            GameObject::Find("DryingPieTimer")->GetComponent<PieTimer>()->Bounds());
        for (const char* button : {"HotTankRefill", "ColdTankRefill"}) {
            EXPECT_FALSE(pie.Overlaps(*playtest::FindOnScreen(*GameObject::Find(button)))) << button;
        }
        DryingMinigame::Instance()->Close(false);
        // The next dish can be clicked only after the focus on this one has been released.
        ASSERT_TRUE(RunUntil([] { return !Drying().HasFocusedDish(); }, 2));
    }
}

TEST_F(WashLine, AUsedUpClothDriesAfterFiveSeconds) {
    DryingCloth& cloth = *DryingClothController::Instance();
    while (cloth.CanDry()) cloth.Use();
    // Checks just before and just after the five seconds: at 4.9 the cloth is still unusable, at
    // 5.1 it has its full five uses back.
    RunFor(4.9f);
    EXPECT_FALSE(cloth.CanDry());
    RunFor(0.2f);
    EXPECT_EQ(cloth.currentUses, 5);
}

TEST_F(WashLine, ARoundButtonLooksPushedInWhileItIsHeldAndStartsItsBasin) {
    Plate();  // Still to come, so the basin waits for its button.
    Load(Soaking(), 1, Washed::Not);
    ASSERT_FALSE(Soaking().IsSoaking());
    const SpriteRenderer& face = *Soaking().actionButton->GetComponent<SpriteRenderer>();
    // A copy of the pointer, because face is a reference and its sprite changes while the button
    // is held.
    const SpritePtr resting = face.sprite;

    play->Press(*Soaking().actionButton);
    // The basin starts on the press, before the button is let go.
    EXPECT_TRUE(Soaking().IsSoaking());
    EXPECT_EQ(face.sprite, Art("dishwashing/soak_button_pressed"));
    play->Release();
    RunFor(0.3f);
    EXPECT_EQ(face.sprite, resting);
}

TEST_F(WashLine, AStainWithoutPicturesTakesFourWipes) {
    auto& zone = Spawn<TableDirtZone>();
    // With a single stain allowed, each wipe in the loop below hits the same one.
    zone.maxDirtCount = 1;
    zone.dirtTemplate = []() -> GameObject& {
        return GameObject::CreateInactive("").AddComponent<TableDirt>().Object();
    };
    zone.SpawnDirt();
    for (int wipes = 0; wipes < 4; ++wipes) {
        // The stain must still be there before each wipe, so it cannot vanish after fewer than
        // four.
        ASSERT_TRUE(TableDirtZone::HasAnyDirt());
        FindFirst<TableDirt>()->Wipe();
    }
    EXPECT_FALSE(TableDirtZone::HasAnyDirt());
}

TEST_F(WashLine, ACleanPileJoinsTheBeltOnlyFromNearby) {
    auto& stack = Spawn<CleanDishStack>("Clean Stack", {30, -11, 0});
    for (int i = 0; i < 3; ++i) stack.AddDish(Plate());
    Step();
    // The limit for joining the belt lies between -2.6 and -2.4. A pile dropped too far away keeps
    // its three plates and can be dragged again.
    play->Drag(stack, Target::InWorld(Vec2(30, -2.6f)));
    EXPECT_EQ(stack.DishCount(), 3);
    play->Drag(stack, Target::InWorld(Vec2(30, -2.4f)));
    EXPECT_FALSE(stack.HasDishes());
    EXPECT_EQ(ConveyorBelt::Instance()->PlateCount(), 3);
}

TEST_F(WashLine, TheSpongePanelWashesADishAwayEvenInAPause) {
    Ref<DishWashingUI> ui;
    Compose([&ui] {
        ui = kit::AddCanvas("Washing", 1).Object().AddComponent<DishWashingUI>();
        ui->washingPanel = kit::AddRect(*ui, "Panel").Object();
        ui->dishContainer = kit::AddRect(*ui->washingPanel, "Dish", kit::Center({400, 400})).Object();
        ui->spongeTransform = kit::AddRect(*ui->washingPanel, "Sponge", kit::Center({80, 80}));
    });
    // Opening, washing and closing must all go on while game time stands still.
    Time::SetScale(0);
    const Ref<ServingPlate> plate = Plate();
    ui->OpenWithPlate(plate);
    ASSERT_TRUE(RunUntil([ui] { return ui->IsOpen(); }, 1));
    EXPECT_GE(ui->RemainingDirt(), 3);

    play->Press(Target::OnScreen(ui->spongeTransform->ScreenRect().Center()));
    // The sponge is held and drawn to whichever stain is found first. The limit of five moves ends
    // the loop if a stain will not come off, and the checks below then fail instead of the test
    // hanging.
    for (int moves = 0; moves < 5 && ui->RemainingDirt() > 0; ++moves) {
        play->Move(Target::OnScreen(Vec2(FindFirst<DirtSpot>()->Position())));
        Step();
    }
    // Washing the last stain away destroys the plate itself, after which the panel closes.
    EXPECT_FALSE(plate);
    EXPECT_TRUE(RunUntil([ui] { return !ui->IsOpen(); }, 1));

    const Ref<TeaCup> cup = Cup();
    ui->OpenWithCup(cup);
    ASSERT_TRUE(RunUntil([ui] { return ui->IsOpen(); }, 1));
    // Samples the stain's picture near its right edge, at 0.9 of the width and half the height,
    // where it must be at least half opaque.
    EXPECT_GE(FindFirst<DirtSpot>()->dirtImage->GetSprite()->PixelAt({0.9f, 0.5f}).a, 128) << "solid to its rim";
    // Cleans the stains directly, without the sponge; the cup must disappear just as the plate
    // did.
    ForEach<DirtSpot>(std::mem_fn(&DirtSpot::CleanWithFade));
    EXPECT_TRUE(RunUntil([cup] { return !cup; }, 1));
}

}  // namespace
}  // namespace game
