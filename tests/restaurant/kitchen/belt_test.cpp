/*
 * Runs the conveyor belt with plates, cups, customers, stacks and the bin around it, and checks
 * where each item ends up. Tests place items at chosen x positions, let time pass with Step,
 * RunFor or RunUntil, and then look at the belt, the stock and the tickets. Items travel towards
 * larger x and come round again from the low end. Many items are held by Ref, which turns false
 * once the object is destroyed, and this is how a test sees that a plate has left the game.
 */
#include "restaurant/customers/counter_test.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "scenes/restaurant/stations/stations.h"

namespace game {
namespace {

using enum PlateTier;

class Belt : public CounterTest {
protected:
    // The belt must accept the plate, or the test fails here. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    Ref<ServingPlate> PutOn(ServingPlate& plate, float x) const {
        plate.SetPosition({x, 1, 0});
        EXPECT_TRUE(belt->AddPlateToBelt(plate, true));
        return plate;
    }
    static ServingPlate& DirtyPlate() {
        ServingPlate& plate = Plate(Green);
        plate.SetDirty(true);
        return plate;
    }
    static TeaCup& Cup(float x) { return *Instantiate(MakeTeaCup, {x, 0, 0}).GetComponent<TeaCup>(); }
};

TEST_F(Belt, TheMotorRampsAndRestsInCyclesOnceItHasBeenLoaded) {
    BeltMotor motor;
    motor.useTimingSystem = true;
    // Before StartTimingSystem() the motor counts as running, yet even a long advance leaves its
    // speed at 0.
    motor.Advance(20, false);
    EXPECT_TRUE(motor.IsRunning());
    EXPECT_EQ(motor.CurrentSpeed(), 0);

    motor.StartTimingSystem();
    std::vector<float> speeds;
    // The speed climbs by 1 a step to 2, holds until the sixth step, drops through 1 to 0 and
    // rests for two steps. That cycle takes nine steps, so the tenth and eleventh repeat the first
    // two.
    for (int second = 0; second < 11; ++second) {
        motor.Advance(1, true);
        speeds.push_back(motor.CurrentSpeed());
    }
    EXPECT_THAT(speeds, testing::ElementsAre(1, 2, 2, 2, 2, 2, 1, 0, 0, 1, 2));
}

TEST_F(Belt, PlatesKeepTheirDistanceAndTheRearmostIsDrawnOnTop) {
    // The plates go on in the order middle, front, rear, so the drawing order expected below must
    // come from their positions and not from the order of adding.
    const auto middle = PutOn(Dish(green), -30);
    const auto front = PutOn(Dish(green), -26);
    const auto rear = PutOn(Dish(green), -34);
    // At -28 the plate is only 2 away from the neighbours at -30 and -26, while the accepted
    // plates stand 4 apart.
    ServingPlate& squeezed = Load(Plate(Green, {-28, 1, 0}), green);
    EXPECT_FALSE(belt->AddPlateToBelt(squeezed, true));
    EXPECT_EQ(stock->GetPlateStock(Green), 7);
    EXPECT_THAT((std::array{rear->SortingOrder(), middle->SortingOrder(), front->SortingOrder()}),
                testing::ElementsAre(7, 5, 3));
}

/// A plate still dropping onto the belt counts where it will land, so that a second one cannot land on it.
TEST_F(Belt, APlateStillDroppingKeepsItsPlaceFree) {
    ServingPlate& first = Dish(green);
    // The plate begins 4 above the height of the belt's start, and the second one asks for the
    // same x after a single step.
    first.SetPosition({-30, belt->StartPosition().y + 4, 0});
    ASSERT_TRUE(belt->AddPlateToBelt(first, true));
    ServingPlate& second = Load(Plate(Green, {-30, 1, 0}), green);
    Step();
    EXPECT_FALSE(belt->AddPlateToBelt(second, true));
    EXPECT_EQ(belt->PlateCount(), 1);
}

TEST_F(Belt, UnsoldFoodGoesRoundAgainHoweverLongTheFrames) {
    const auto plate = PutOn(Dish(green), 30);
    // The high scale makes each frame cover a long stretch of belt, so the plate may overshoot the
    // end by far and must still come round with its food.
    Time::SetScale(40);
    EXPECT_TRUE(RunUntil([&] { return plate->Position().x < -40; }, 1));
    EXPECT_TRUE(belt->HasPlatesWithProducts());
}

TEST_F(Belt, ATicketIsDimmedForItsPlateAndLightsUpWhenAnotherCustomerTakesThat) {
    const auto far = Seat(2, OrderRequest::CreateSpecific(red));
    const auto near = Seat(0, OrderRequest::CreateByTier(Red));
    const auto other = Seat(1, OrderRequest::CreateSpecific(gold));
    // The one red dish fits both the specific order of far and the tier order of near. It is first
    // held for far, whose ticket dims, but near takes it on the way and the ticket of far must
    // light up again.
    PutOn(Dish(red), -20);
    EXPECT_TRUE(TicketOf(far)->IsDimmed());
    EXPECT_FALSE(TicketOf(near)->IsDimmed());

    ASSERT_TRUE(RunUntil([&] { return near->State() == CustomerState::Eating; }));
    EXPECT_FALSE(TicketOf(far)->IsDimmed());

    // The second dish reaches far, while the customer waiting for gold must let both red ones
    // pass.
    PutOn(Dish(red), -20);
    ASSERT_TRUE(RunUntil([&] { return far->State() == CustomerState::Eating; }));
    EXPECT_TRUE(other->IsWaitingForOrder());
    EXPECT_FALSE(belt->HasPlates());
}

TEST_F(Belt, WashedDishesRideRoundAndBecomeStock) {
    stock->SetPlateStock(Gold, 1);
    const int cups = stock->CupStock();
    const Ref plate(Plate(Gold, {38, -3, 0}));
    belt->AddCleanPlate(*plate);
    belt->AddCleanCup(Cup(38));
    Time::SetScale(20);
    // Both objects vanish when they are turned into stock, so the counts are read only after that.
    // The gold stack then goes from 1 to 2.
    ASSERT_TRUE(RunUntil([&] { return !plate && !FindFirst<TeaCup>(); }));
    EXPECT_EQ(ServingPlateSpawner::GetSpawnerByTier(Gold)->PlateCount(), 2);
    EXPECT_EQ(stock->CupStock(), cups + 1);
}

TEST_F(Belt, AWashedPlateRefillsAStackWhoseStockNeverFell) {
    auto* stack = ServingPlateSpawner::GetSpawnerByTier(Gold);
    const Ref plate(stack->TopPlate());
    // Moving the top plate away empties its place without touching the stock number. After a step
    // the stack counts 3, and the washed plate must bring it to 4 even though the stock never
    // dropped.
    plate->SetPosition({40, 0, 0});
    belt->AddCleanPlate(*plate);
    Step();
    EXPECT_EQ(stack->PlateCount(), 3);
    ASSERT_TRUE(RunUntil([&] { return !plate; }));
    EXPECT_EQ(stack->PlateCount(), 4);
}

TEST_F(Belt, WhatAFullStackRefusesRidesOnUntilThereIsRoom) {
    auto& stack = Spawn<DirtyDishStack>("Dirty Plates", {26, -5, 0});
    auto& cups = Spawn<DirtyCupStack>("Dirty Cups", {22, -5, 0});
    // Nine dishes leave room for just one more, while the cup stack is filled completely.
    for (int plate = 0; plate < 9; ++plate) stack.AddDish(&DirtyPlate());
    while (!cups.IsFull()) {
        TeaCup& cup = Cup(0);
        cup.ConvertToDirtyCup();
        cups.AddCup(&cup);
    }
    // A pile of three rides up to the stack. One plate fits, so the bottom plate stays on the belt
    // with one child.
    ServingPlate& bottom = DirtyPlate();
    bottom.AddToPile(DirtyPlate(), 0.12f);
    bottom.AddToPile(DirtyPlate(), 0.12f);
    PutOn(bottom, 20);
    Cup(15).ConvertToDirtyCup();
    // Relies on FindAll listing the cup just made last.
    belt->AddCupToBelt(*FindAll<TeaCup>().back());

    RunFor(25);
    EXPECT_TRUE(stack.IsFull());
    EXPECT_TRUE(belt->HasDirtyCups());
    ASSERT_EQ(belt->PlateCount(), 1);
    EXPECT_EQ(bottom.stackedChildren.size(), 1u);

    // Taking two dishes makes room for the two plates still riding, and taking one cup makes room
    // for the waiting cup, so both stacks end up full again.
    stack.TakeDish();
    stack.TakeDish();
    cups.TakeCup();
    RunFor(20);
    EXPECT_FALSE(belt->HasItems());
    EXPECT_TRUE(stack.IsFull() && cups.IsFull());
}

TEST_F(Belt, APlateCanBeTakenBackOnlyWhileTheBeltRests) {
    belt->motor.useTimingSystem = true;
    const auto plate = PutOn(Dish(green), -30);
    RunFor(1);
    EXPECT_FALSE(belt->TryGrabPlateFromBelt(plate->Position()));
    // The same grab is refused while the motor runs and works once it is forced to rest.
    belt->motor.ForceBeltState(false);
    EXPECT_TRUE(belt->TryGrabPlateFromBelt(plate->Position()));
    EXPECT_TRUE(plate->IsDraggable());

    PutOn(*plate, -30);
    belt->ResetBelt();
    // The step lets the destruction of the plate take effect before the Ref is tested.
    Step();
    EXPECT_FALSE(plate);
}

TEST_F(Belt, APlatePutBackOnKeepsItsOneReservation) {
    const auto first = Seat(0, OrderRequest::CreateSpecific(red));
    const auto second = Seat(1, OrderRequest::CreateSpecific(red));
    const auto plate = PutOn(Dish(red), -30);
    belt->motor.ForceBeltState(false);
    ASSERT_TRUE(belt->TryGrabPlateFromBelt(plate->Position()));
    // If putting the plate back made a fresh reservation beside the old one, the ticket of second
    // would dim as well.
    PutOn(*plate, -30);
    EXPECT_TRUE(TicketOf(first)->IsDimmed());
    EXPECT_FALSE(TicketOf(second)->IsDimmed());
}

TEST_F(Belt, APlateFromTheBinWaitsForAGapButNotForEver) {
    auto& bin = Spawn<TrashBin>("Bin", {-33, -11, 0});
    const auto feedWhileTheStartIsTaken = [&] {
        // Clears what an earlier call left behind. With the speed at 0 the dirty plate then stays
        // on the start and keeps the bin's plate from getting on.
        belt->ResetBelt();
        belt->SetSpeed(0);
        PutOn(DirtyPlate(), belt->StartPosition().x);
        const Ref plate(Load(Plate(Gold), red));
        bin.OnServingPlateTrashed(plate);
        RunFor(2.2f);
        return plate;
    };
    const auto patient = feedWhileTheStartIsTaken();
    // Moving the belt frees the start, so the waiting plate gets on.
    belt->SetSpeed(6);
    RunFor(2);
    EXPECT_TRUE(Contains(belt->Plates(), patient));

    const auto stuck = feedWhileTheStartIsTaken();
    // Here the belt never moves, so the bin gives up and hands the plate back to be dragged, still
    // marked as having come from the belt.
    ASSERT_TRUE(RunUntil([&] { return !bin.IsEating(); }));
    EXPECT_TRUE(stuck->IsDraggable() && stuck->cameFromConveyorBelt);
}

}  // namespace
}  // namespace game
