/*
 * Drives the preparation mat with simulated mouse and key input, plus a few direct calls, then
 * checks slots, stock, money and the sushi made. A typical test fills slots through Lay or
 * LayNigiri, starts an assembly or a clear, and lets game time run before it reads the result,
 * because flights and assemblies take time. Slots count from 0 in reading order, and a default
 * nigiri is salmon in slot 1 above rice in slot 4. The expected numbers start from the fixture's
 * 40 rice, 30 salmon and 1000 money.
 */
#include "engine/graphics/sprite_renderer.h"
#include "kitchen_fixture.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/mat/mat_button.h"
#include "restaurant/kitchen/mat/sushi_assembler.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using MatTest = KitchenFixture;

// A hidden station still exists as an object; it is its sprite renderer that is switched off, so
// Find has to succeed in both cases.
bool IsShown(const std::string& name) {
    return GameObject::Find(name)->GetComponent<SpriteRenderer>()->IsEnabled();
}

TEST_F(MatTest, AClickKeepsTheIngredientInHandAndADragLaysOnlyOne) {
    Click(At("Rice Station"));
    Click(Slot(0));
    Click(Slot(8));
    // The first click picked rice up and the next two laid one each, so 40 falls to 38 while the
    // rice stays in hand.
    EXPECT_EQ(KitchenManager::InHand(), Ingredient("Rice"));
    EXPECT_EQ(StockOf("Rice"), 38);

    Lay("Salmon", 4);
    EXPECT_EQ(Mat().Slots()[4], Ingredient("Salmon"));
    EXPECT_EQ(KitchenManager::InHand(), nullptr);
    EXPECT_EQ(StockOf("Salmon"), 29);
}

TEST_F(MatTest, AStrokePaintsUntilStockOrMoneyRunsOut) {
    // Holds the button down across three neighbouring slots of one row, so a single press tries to
    // lay three ingredients.
    const auto paintRow = [this](const std::string& station, int firstSlot) {
        Click(At(station));
        MoveTo(Slot(firstSlot));
        Press();
        MoveTo(Slot(firstSlot + 1));
        MoveTo(Slot(firstSlot + 2));
        Release();
    };
    // Two rice fill slots 3 and 4, and slot 5 gets nothing. Rice may not go below zero, so no
    // penalty is charged either.
    SetStock("Rice", 2);
    paintRow("Rice Station", 3);
    EXPECT_EQ(Mat().FilledSlotCount(), 2);
    EXPECT_EQ(StockOf("Rice"), 0);
    EXPECT_EQ(Ledger().GetTotalMoney(), 1000);

    // Salmon may be overdrawn at 80 apiece. Slot 0 takes the last one, slot 1 brings the stock to
    // -1 and the money from 100 to 20, and slot 2 stays empty because 20 cannot pay another
    // penalty.
    SetStock("Salmon", 1);
    Ledger().SetMoney(100);
    paintRow("Salmon Station", 0);
    EXPECT_EQ(Mat().FilledSlotCount(), 4);
    EXPECT_EQ(StockOf("Salmon"), -1);
    EXPECT_EQ(Ledger().GetTotalMoney(), 20);
    EXPECT_TRUE(GameObject::Find("FloatingWarning"));
}

TEST_F(MatTest, IngredientsSentHomeAreRefundedWhenTheyLand) {
    LayNigiri();
    Click(At("Rice Station"));
    Click(Slot(1));
    EXPECT_EQ(Mat().Slots()[1], nullptr) << "the press that sends one home lays nothing";
    // The salmon is still on its way home here, so its unit is not back in stock yet; it is
    // counted on landing.
    EXPECT_EQ(StockOf("Salmon"), 29);

    Click(At("Clean Button"));
    RunFor(1);
    EXPECT_TRUE(Mat().IsEmpty());
    EXPECT_EQ(StockOf("Salmon"), 30);
    EXPECT_EQ(StockOf("Rice"), 40);
    EXPECT_TRUE(Mat().GetSlotMarker(2));
}

TEST_F(MatTest, TheAssembleButtonLightsOnlyForLearnedRecipes) {
    Learn("Cucumber Maki");
    LayNigiri();
    EXPECT_TRUE(Mat().assembleButton->IsLit());
    // Nori below the nigiri makes the layout of a Salmon Maki, which is not learned yet, so the
    // same mat that lit the button now yields nothing.
    Lay("Nori", 7);
    EXPECT_THAT(Assemble(), SizeIs(0));
    Learn("Salmon Maki");
    // Taking the nori off and laying it again changes the mat after the recipe has been learned.
    Click(Slot(7));
    Lay("Nori", 7);

    ASSERT_THAT(Assemble(), SizeIs(1));
    EXPECT_THAT(Mat().GetTooltipText(), HasSubstr("Salmon Maki ready!"));
    // The finished sushi still lies on the mat: there is nothing left to assemble, but there is
    // something to clean away.
    EXPECT_FALSE(Mat().assembleButton->IsLit());
    EXPECT_TRUE(Mat().cleanButton->IsLit());
}

TEST_F(MatTest, NoKeyMakesARecipeNotYetLearned) {
    Learn("Cucumber Maki");
    for (const Key key : {Key::P, Key::Space}) {
        LayNigiri();
        Lay("Nori", 7);
        Tap(key);
        RunFor(1);
        EXPECT_THAT(FindAll<AssembledSushi>(), SizeIs(0)) << EnumName(key);
        EXPECT_EQ(Mat().FilledSlotCount(), 3) << EnumName(key);
        // Each round must hand the next one an empty mat, and the wait lets the refunded
        // ingredients land first.
        Mat().ClearPlateWithRefund();
        RunFor(1);
    }
    // The same layout and key do work once the recipe is learned, which shows that the refusals
    // above came from the missing recipe and not from a dead key.
    Learn("Salmon Maki");
    LayNigiri();
    Lay("Nori", 7);
    Tap(Key::P);
    RunFor(1);
    ASSERT_THAT(FindAll<AssembledSushi>(), SizeIs(1));
    EXPECT_EQ(FindFirst<AssembledSushi>()->RecipeData()->recipeName, "Salmon Maki");
}

TEST_F(MatTest, NothingCanBeTakenBackOrAddedDuringAnAssembly) {
    LayNigiri();
    Tap(Key::P);
    // Every input from here to TryAssemble arrives while the first assembly is running and has to
    // be ignored: a take-back, a click on a filled slot, a new ingredient and two more starts.
    Tap(Key::Backspace);
    Click(Slot(1));
    Lay("Rice", 0);
    Tap(Key::P);
    Mat().TryAssemble();
    ASSERT_TRUE(SushiAssembler::Instance()->IsAssembling());
    EXPECT_THAT(Mat().GetAvailableActions(), SizeIs(0));

    RunFor(1);
    EXPECT_THAT(FindAll<AssembledSushi>(), SizeIs(1));
    // One unit of each went into the sushi. A refund would show 40 rice, and a further rice laid
    // would show 38.
    EXPECT_EQ(StockOf("Rice"), 39);
    EXPECT_EQ(StockOf("Salmon"), 29);
}

TEST_F(MatTest, CopiesSideBySideMakeSeveralSushiWhichAClearThrowsAway) {
    for (int column : {0, 1, 2}) LayNigiri(column);
    const auto sushi = Assemble();
    ASSERT_THAT(sushi, SizeIs(3));
    // The middle one of three copies, from column 1, lies at the centre of the mat.
    EXPECT_THAT(Vec2(sushi[1]->Position()), IsNear(Vec2(Mat().Position())));

    // Three nigiri and this loose grain leave 36 rice. The clear refunds the loose one, giving 37,
    // while the rice inside the three sushi is lost.
    Lay("Rice", 8);
    Tap(Key::Backspace);
    RunFor(1);
    EXPECT_THAT(FindAll<AssembledSushi>(), SizeIs(0));
    EXPECT_FALSE(Mat().cleanButton->IsLit());
    EXPECT_EQ(StockOf("Rice"), 37);
}

TEST_F(MatTest, AClearTakesEverySushiUnderTheMatAlsoOnesItDoesNotCount) {
    const SushiRecipeData& nigiri = Learn("Salmon Nigiri");
    const std::pair<const char*, std::function<void()>> clears[] = {{"backspace", [this] { Tap(Key::Backspace); }},
                                                                    {"right-click action", [] { Mat().ClearPlate(); }}};
    for (const auto& [name, clear] : clears) {
        SCOPED_TRACE(name);
        LayNigiri();
        ASSERT_THAT(Assemble(), SizeIs(1));
        // Creates a second sushi directly under the mat's object, bypassing the assembler, so the
        // mat has no count of it. A clear that relied on the count would leave it lying there.
        AssembledSushi::Create(nigiri, {1, 0, 0}, &Mat().Object()).Initialize(&nigiri);
        clear();
        RunFor(1);
        EXPECT_THAT(FindAll<AssembledSushi>(), SizeIs(0));
    }
}

TEST_F(MatTest, InAutumnSwappedFillingsAreFlagged) {
    const SushiRecipeData& roll = Learn("California Roll");
    IngredientGrid swapped = roll.slots;
    std::swap(swapped[0], swapped[2]);
    // Lays a grid cell by cell, skipping the empty ones, and assembles it. The clear at the start
    // removes the sushi of the previous call, and at(0) throws if no sushi was made.
    const auto isCorrect = [this](const IngredientGrid& cells) {
        Mat().ClearPlate();
        for (int slot = 0; slot < GRID_CELLS; ++slot) {
            if (cells[slot]) Lay(cells[slot]->ingredientName, slot);
        }
        return Assemble().at(0)->IsOrderCorrect();
    };
    // Outside autumn the swapped order passes. Once the mechanic is active the same layout is
    // still assembled, but its sushi is marked as incorrect.
    EXPECT_TRUE(isCorrect(swapped));
    Spawn<AutumnMechanic>().Activate();
    EXPECT_FALSE(isCorrect(swapped));
    EXPECT_TRUE(isCorrect(roll.slots));
}

TEST_F(MatTest, GuideGhostsGiveWayToIngredientsAndComeBack) {
    Mat().ToggleRecipeGuide(&Learn("Salmon Nigiri"));
    // Rice goes where the guide wants salmon: whatever fills a slot hides its ghost, right or
    // wrong, while slot 4 keeps its own.
    Lay("Rice", 1);
    Step();
    EXPECT_FALSE(GameObject::Find("Guide_1_Salmon"));
    EXPECT_TRUE(GameObject::Find("Guide_4_Rice"));
    Tap(Key::Backspace);
    EXPECT_TRUE(GameObject::Find("Guide_1_Salmon"));

    LayNigiri();
    Assemble();
    EXPECT_FALSE(Mat().HasActiveGuide());
}

TEST_F(MatTest, ClicksDoNotPassThroughTheOpenBook) {
    LayNigiri();
    Click(At("Rice Station"));
    Click(At("Recipe Book"));
    ASSERT_TRUE(RecipeBookUI::Instance()->IsOpen());
    // With rice in hand, a click that got through would change the count of 2: slot 8 would make
    // it 3, and assembling or cleaning would empty the mat. The wait gives such an action time to
    // finish.
    for (Vec2 point : {Slot(8), At("Sushi Assembler Button"), At("Clean Button")}) Click(point);
    RunFor(1);
    EXPECT_EQ(Mat().FilledSlotCount(), 2);
}

TEST_F(MatTest, StationsShowOnlyWhileNeededAndInSeason) {
    EXPECT_FALSE(IsShown("Nori Station"));
    Learn("Mango Shrimp Roll");
    EXPECT_TRUE(IsShown("Nori Station"));
    EXPECT_FALSE(IsShown("Mango Station"));
    // Mango is wanted by the recipe from the start, yet its station waits for the season that day
    // 11 falls in. By day 21 that season is over.
    Ledger().SetDay(11);
    EXPECT_TRUE(IsShown("Mango Station"));

    Ledger().SetDay(21);
    Learn("Shiitake Maki");
    EXPECT_FALSE(IsShown("Mango Station")) << "learning a recipe must not bring it back";
    EXPECT_TRUE(IsShown("Shiitake Station"));
}

TEST_F(MatTest, AnEmptyStationQuotesItsPenaltyOrRefuses) {
    const auto tooltip = [](const char* name) {
        return GameObject::Find(name)->GetComponent<IngredientStation>()->GetTooltipText();
    };
    SetStock("Salmon", 0);
    SetStock("Rice", 0);
    EXPECT_EQ(tooltip("Salmon Station"), "Salmon <color=#B9733C>x0 | Penalty: ¥80/use</color>");
    EXPECT_EQ(tooltip("Rice Station"), "Rice <color=#B9733C>Out of Stock!</color>");
    // The rice is refused and the salmon is laid for a penalty of 80, so the mat holds salmon
    // alone and 920 remains.
    LayNigiri();
    EXPECT_THAT(Mat().GetIngredientDataList(), testing::ElementsAre(Ingredient("Salmon")));
    EXPECT_EQ(Ledger().GetTotalMoney(), 920);
}

TEST_F(MatTest, APressWithNoHoverBeforeItLaysWhereItLands) {
    // Pushes the move straight into the input state, so the press follows before any hover has
    // been worked out for the new point.
    const auto tap = [this](Vec2 point) {
        InputState::Get().Push(device::MouseMoved{point});
        Press();
        Release();
    };
    tap(At("Rice Station"));
    tap(Slot(0));
    EXPECT_TRUE(Mat().Slots()[0]);
    // Leaves a hover on slot 2. The tap on slot 8 must go by the pointer's position and not by
    // this older hover.
    MoveTo(Slot(2));
    tap(Slot(8));
    EXPECT_FALSE(Mat().Slots()[2]);
    EXPECT_TRUE(Mat().Slots()[8]);
}

TEST_F(MatTest, OfTheTwoInstantClearsOnlyOneRefunds) {
    LayNigiri();
    Mat().ClearPlate();
    LayNigiri();
    Mat().ToggleRecipeGuide(&Learn("Salmon Nigiri"));
    Mat().ClearPlateWithRefund();
    RunFor(1);
    EXPECT_TRUE(Mat().IsEmpty());
    EXPECT_FALSE(Mat().HasActiveGuide());
    // Rice goes 40, 39, 38 and back to 39: the plain clear lost its unit and the refunding one
    // returned its own. Salmon runs the same way from 30 to 29.
    EXPECT_EQ(StockOf("Rice"), 39);
    EXPECT_EQ(StockOf("Salmon"), 29);
}

TEST_F(MatTest, ASushiAttachedToAPlateLeavesTheMatAndStaysPut) {
    LayNigiri();
    Mat().TryAssemble();
    AssembledSushi& sushi = *FindFirst<AssembledSushi>();
    sushi.PlaceOnPlate(GameObject::Create("Plate", nullptr, {-36, -6, 0}), {0, 1}, 0.5f);
    EXPECT_TRUE(Mat().IsEmpty());
    // The plate's position plus the offset {0, 1} gives (-36, -5); the small negative z sets the
    // sushi apart from the plate in depth.
    EXPECT_THAT(sushi.Position(), IsNear(Vec3(-36, -5, -0.1f)));
    sushi.StartDrag();
    EXPECT_FALSE(sushi.IsDragging());
}

TEST_F(MatTest, TheBinClosesOverASushiItHasSwallowed) {
    LayNigiri();
    MoveTo(At(Assemble().at(0)->Position()));
    Press();
    MoveTo(At("Trash Bin"));
    // The sushi is still held over the bin during this time, which is what opens the lid. After
    // the release the sushi is gone, and the lid must not wait for it to leave.
    RunFor(0.1f);
    EXPECT_TRUE(TrashBin::Instance()->IsOpen());
    Release();
    RunFor(0.1f);
    EXPECT_FALSE(TrashBin::Instance()->IsOpen());
}

}  // namespace
}  // namespace game
