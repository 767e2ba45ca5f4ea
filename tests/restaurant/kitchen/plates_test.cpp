/*
 * Follows serving plates from their stack through loading, dragging, the belt, the hatch or a
 * customer, to the dirty dish and its washing. A plate on a stack belongs to the stock count, and
 * a drag that ends in a refusal puts it back, while one that is accepted spends one unit. The
 * tests share the fixture's stock, belt and play driver, and start with 8 red plates. Those that
 * must act in mid-drag call Press, Move and Release themselves in place of Carry.
 */
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/customers/counter_test.h"
#include "restaurant/kitchen/belt/hatch.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"

namespace game {
namespace {

using enum PlateTier;

class Plates : public CounterTest {
protected:
    // Dereferences the lookup at once, so a spawner for the tier has to exist in the fixture.
    static ServingPlateSpawner& Stack(PlateTier tier) { return *ServingPlateSpawner::GetSpawnerByTier(tier); }
    // Handing out a Ref lets a test ask later whether the plate still exists, as the customer test
    // does before it touches the plate.
    Ref<ServingPlate> LoadTopPlate() const { return Load(*Stack(Red).TopPlate(), red); }
    void Carry(ServingPlate* plate, Vec2 to) { play->Drag(*plate, Target::InWorld(to)); }
};

TEST_F(Plates, APlateTakesOneProductAndWarnsOfTheWrongTier) {
    for (const PlateTier tier : ALL_PLATE_TIERS) EXPECT_EQ(Load(Plate(tier), red).HasWrongPlateWarning(), tier != Red);

    // The inner call loads the red product and the outer one then offers a green. The red one must
    // still be there afterwards.
    ServingPlate& plate = Load(Load(Plate(Gold), red), green);
    EXPECT_TRUE(plate.HasSushi(red));
    plate.ClearPlate();
    EXPECT_TRUE(plate.CanAcceptProduct());
    EXPECT_FALSE(plate.HasWrongPlateWarning());
}

TEST_F(Plates, EachWashingStageShowsOnThePlateAndInItsTooltip) {
    ServingPlate& plate = Dish(red);
    // Runs a frame before looking, so that an overlay added or removed by the last stage has
    // settled. The result is null when the plate has no such child.
    const auto overlay = [&](const char* name) {
        Step();
        return plate.Object().FindChild(name);
    };
    plate.ConvertToDirtyDish();
    plate.SetSoaked(true);
    EXPECT_FLOAT_EQ(overlay("DirtOverlay")->GetComponent<SpriteRenderer>()->Alpha(), 0.35f);
    EXPECT_EQ(plate.GetTooltipText(), "Soaked Plate\n<color=#B9733C>Drag to Scrubbing Station</color>");
    plate.SetScrubbed(true);
    EXPECT_TRUE(overlay("FoamOverlay") && !overlay("DirtOverlay"));
    plate.SetRinsed(true);
    EXPECT_FALSE(overlay("FoamOverlay"));
    // Drying is the last stage: the plate shows the stack's tooltip again, and one washed plate is
    // added to the summary.
    plate.SetDried(true);
    EXPECT_THAT(plate.GetTooltipText(), testing::HasSubstr("<color=#d54d1f>[红色]</color> Stock: 8/8"));
    EXPECT_EQ(summary->PlatesWashedCount(), 1);
}

TEST_F(Plates, OnlyALoadedPlateLeavesItsStackAndOnlyTheBeltSpendsIt) {
    // This plate is empty, so it may not be carried off even though the belt lies under the drop.
    Carry(Stack(Red).TopPlate(), {-30, 0});
    EXPECT_FALSE(belt->HasPlates());

    const auto plate = LoadTopPlate();
    const Vec3 home = plate->Position();
    Carry(plate, {-20, -10});
    EXPECT_THAT(plate->Position(), IsNear(home));
    EXPECT_EQ(stock->GetPlateStock(Red), 8);

    RunFor(0.3f);
    Carry(plate, {-30, -1.9f});
    EXPECT_EQ(belt->PlateCount(), 1);
    // Reaching the belt spends the plate, 8 to 7, whereas the drop on open floor before it cost
    // nothing. The stack then offers a fresh, empty plate.
    EXPECT_EQ(stock->GetPlateStock(Red), 7);
    EXPECT_EQ(Stack(Red).PlateCount(), 7);
    EXPECT_TRUE(Stack(Red).TopPlate()->CanAcceptProduct());
}

TEST_F(Plates, ARebuildKeepsALoadedPlateOnTopEvenAfterARefusedDrop) {
    stock->SetPlateStock(Red, 3);
    const auto plate = LoadTopPlate();
    Carry(plate, {-20, -10});
    // The stack grows from 3 to 5 around the loaded plate, which has to stay the same object and
    // stay on top, or its food would be lost or buried.
    stock->AddPlateStock(Red, 2);
    EXPECT_EQ(Stack(Red).PlateCount(), 5);
    EXPECT_EQ(Stack(Red).TopPlate(), plate.Get());
}

TEST_F(Plates, ACancelledDragLeavesThePlateAsItWas) {
    const auto plate = LoadTopPlate();
    const Vec3 home = plate->Position();
    const int order = plate->SortingOrder();
    play->Press(*plate);
    play->Move(Target::InWorld(Vec2(-30, 0)));
    // Cancels while the plate hangs over the belt. The release that follows must find no drag left
    // to finish, or the plate would be served.
    ServingPlate::CancelAllActiveDrags();
    play->Release();
    EXPECT_THAT(plate->Position(), IsNear(home));
    EXPECT_EQ(plate->SortingOrder(), order);
    EXPECT_FALSE(belt->HasPlates());
}

TEST_F(Plates, APlateHandedToACustomerIsSpentOncePaidForAndLeftDirty) {
    const auto customer = Seat(0, OrderRequest::CreateSpecific(red));
    const auto plate = LoadTopPlate();
    Carry(plate, SEATS[0]);
    EXPECT_EQ(MoneyLeftBy(customer), 200 + TIP);
    EXPECT_EQ(stock->GetPlateStock(Red), 7);
    ASSERT_TRUE(plate);
    // The plate outlives the meal as a dirty dish, but its unit has already left the stock.
    EXPECT_TRUE(plate->IsDirtyDish());
}

TEST_F(Plates, TheHatchSendsAPlateToTheBeltsStartUnlessThatIsTaken) {
    // A belt at rest keeps the first plate on the start position, so the place is still taken when
    // the second one arrives.
    belt->SetSpeed(0);
    const Vec2 opening(-20, -10);
    auto& hatch = Spawn<Hatch>("Hatch", {opening, 0});
    std::string answers;
    hatch.OnPlateAccepted.Subscribe([&] { answers += "yes "; });
    hatch.OnPlateRejected.Subscribe([&] { answers += "no "; });

    const auto first = LoadTopPlate();
    Carry(first, opening);
    RunFor(1);
    EXPECT_THAT(first->Position(), IsNear(belt->StartPosition()));

    const auto second = LoadTopPlate();
    const Vec3 home = second->Position();
    Carry(second, opening);
    EXPECT_THAT(second->Position(), IsNear(home));
    // The string records both the answers and their order. The refused plate went home unspent, so
    // the stock lost one unit and not two.
    EXPECT_EQ(answers, "yes no ");
    EXPECT_EQ(stock->GetPlateStock(Red), 7);
}

TEST_F(Plates, APlateSentBackToAStackThatGrewMeanwhileLiesOnTop) {
    stock->SetPlateStock(Red, 3);
    const auto plate = LoadTopPlate();
    play->Press(*plate);
    play->Move(Target::InWorld(Vec2(-20, -10)));
    // The stack grows while its plate is in the air. The carried plate counts among the 3, so the
    // total is 5 once it is back.
    stock->AddPlateStock(Red, 2);
    play->Release();
    EXPECT_EQ(Stack(Red).TopPlate(), plate.Get());
    EXPECT_EQ(Stack(Red).PlateCount(), 5);
}

TEST_F(Plates, FoodCannotBeClearedOffAPlateThatRidesTheBelt) {
    // A red product on a green plate raises the wrong-tier warning, which the plate takes along
    // onto the belt.
    const Ref plate(Load(*Stack(Green).TopPlate(), red));
    EXPECT_EQ(plate->GetAvailableActions().size(), 1u);
    Carry(plate, {-30, 0});
    EXPECT_TRUE(plate->GetAvailableActions().empty()) << "its warning icon still takes a right click";
}

TEST_F(Plates, AStackTellsWhatIsLeft) {
    stock->SetPlateStock(Red, 3);
    EXPECT_EQ(Stack(Red).GetTooltipText(), "Serving Plate [红色]\nStock: 3/8\nClick to take");
    stock->SetPlateStock(Red, 0);
    EXPECT_THAT(Stack(Red).GetTooltipText(), testing::EndsWith("0/8\nNo stock! Wash the dishes."));
}

}  // namespace
}  // namespace game
