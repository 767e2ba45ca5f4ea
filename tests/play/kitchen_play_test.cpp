/*
 * Works in the kitchen with the pointer and keys: lays ingredients, makes sushi, plates it, throws
 * it away, and checks the mat, bin, stock, grill and belt afterwards. Each test enters through
 * EnterKitchen, which launches a new game on a chosen day, so nothing carries over from an earlier
 * entry. The cooking itself is left to the playtest helpers, which the fixture wraps with its
 * player and the shipped recipes. Waits stand between an action and its check wherever something
 * has to move or finish first.
 */
#include <set>

#include "common/core/ledger/event_data_manager.h"
#include "driver/screen_survey.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play/restaurant_play.h"
#include "players/restaurant/cooking.h"
#include "players/restaurant/getting_around.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/bin/bin_popup.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/mat/placed_ingredient.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/grill/grill.h"
#include "scenes/restaurant/floor_plan.h"

namespace game {
namespace {

class KitchenPlay : public RestaurantPlay {
protected:
    void EnterKitchen(int day = 1, PointerDevice device = PointerDevice::Mouse) {
        Launch(device);
        // The day and its unlocks are set before the kitchen is entered, so the room is first seen
        // with them in place.
        EventDataManager::Instance()->SetDay(day);
        ProgressionManager::Instance()->ForceUnlockUpToDay(day);
        GoTo(SushiAreaType::Kitchen);
    }

    static ServerPlate& Mat() { return *KitchenManager::Mat(); }
    static TrashBin& Bin() { return *TrashBin::Instance(); }
    static StockManager& Stock() { return *StockManager::Instance(); }
    static const SushiRecipeData& Recipe(std::string_view name) { return *Catalogue::Shipped().FindRecipe(name); }
    // Looked up on each call, since another plate is on top once one has been taken.
    static ServingPlate& TopPlate(PlateTier tier) { return *ServingPlateSpawner::GetSpawnerByTier(tier)->TopPlate(); }

    void Lay(const SushiRecipeData& recipe) { playtest::Lay(*play, recipe); }
    AssembledSushi& Make(const SushiRecipeData& recipe) { return playtest::MakeSushi(*play, recipe); }
    ServingPlate& MakeOnPlate(PlateTier tier) { return playtest::MakeOnPlate(*play, Recipe("Salmon Nigiri"), tier); }
};

class KitchenOnDevice : public KitchenPlay, public testing::WithParamInterface<PointerDevice> {};

TEST_P(KitchenOnDevice, ASushiGoesFromTheTubsToTheCounter) {
    EnterKitchen(1, GetParam());
    const Ref<ServingPlate> plate = MakeOnPlate(PlateTier::Green);
    ASSERT_TRUE(plate->HasSushi(&Recipe("Salmon Nigiri")));
    EXPECT_TRUE(Mat().IsEmpty());

    playtest::PutOnBelt(*play, plate->Object());
    EXPECT_TRUE(play->WaitUntil([&] { return plate->Position().x > floor_plan::ORDER.x; }, 10));
    // One plate has left the stack of 10, the number that the bin's test finds again when its
    // plate comes back.
    EXPECT_EQ(Stock().GetPlateStock(PlateTier::Green), 9);
}

INSTANTIATE_TEST_SUITE_P(, KitchenOnDevice, EveryDevice(), DeviceName);

TEST_F(KitchenPlay, TheWayBackToTheCounterCoversOnlyTheMatsEdgeAndNeverTheBinOrItsTip) {
    EnterKitchen(40);
    const Rect way = RectTransform::Of(*GameObject::Find("KitchenToOrder")).ScreenRect();
    // Turns a box in the world into one on the screen. The projected corners are sorted again
    // because an axis may flip: (300, 700) and (500, 600) become the box from (300, 600) to (500,
    // 700).
    const auto isCovered = [&way](Rect inWorld) {
        const Vec2 corner = Camera::Main()->WorldToScreen(inWorld.min);
        const Vec2 opposite = Camera::Main()->WorldToScreen(inWorld.max);
        return Rect{glm::min(corner, opposite), glm::max(corner, opposite)}.Overlaps(way);
    };
    // Gathers names over many camera positions; a thing covered in several of them is listed once.
    std::set<std::string> covered;
    const auto look = [&] {
        for (const Collider* thing : FindAll<Collider>()) {
            if (isCovered(thing->Bounds())) covered.insert(thing->Object().Name());
        }
        // The picture is checked apart from the collider, as the two need not have the same
        // bounds.
        if (isCovered(Bin().GetComponent<SpriteRenderer>()->Bounds())) covered.insert("the bin's picture");
    };
    play->Wait(2);
    look();
    ASSERT_TRUE(Bin().popup->IsTipShowing());
    EXPECT_FALSE(RectTransform::Of(*Bin().popup->plateHintCanvas).ScreenRect().Overlaps(way)) << "the bin's tip";
    play->Hold(Key::A, 4);
    ASSERT_TRUE(CameraDragController::Instance()->IsAtLeftEdge());
    // Looks after each tenth of a second of travel, so that a thing covered only midway is caught
    // too. A hundred steps bound the loop should the right edge not be reached.
    for (int step = 0; step < 100 && !CameraDragController::Instance()->IsAtRightEdge(); ++step) {
        play->Hold(Key::D, 0.1f);
        look();
    }
    EXPECT_TRUE(CameraDragController::Instance()->IsAtRightEdge());
    // An empty set passes as well: the mat may be covered but need not be.
    EXPECT_THAT(covered, testing::IsSubsetOf({"Sushi Mat"}));
}

TEST_F(KitchenPlay, EveryRecipeCanBeMadeInItsSeason) {
    for (Season season : ALL_SEASONS) {
        // Picks a day in the wanted season, after day 40: a season with the value 2 gives 41 + 10
        // * 2 = 61.
        EnterKitchen(41 + 10 * static_cast<int>(season));
        for (const SushiRecipeData* recipe : Catalogue::Shipped().Recipes()) {
            // A recipe of several seasons is made only in the first it lists, so it is not made
            // twice.
            if (recipe->GetAvailableSeasons().front() != season) continue;
            for (const IngredientData* needed : recipe->GetIngredients()) {
                // Replaces beforehand the piece that the recipe will use, so the many recipes of
                // one season do not run the stock down.
                if (needed->stationSprite) Stock().AddStock(needed, 1);
            }
            AssembledSushi& sushi = Make(*recipe);
            EXPECT_EQ(sushi.RecipeData(), recipe);
            playtest::ThrowAway(*play, sushi);
            // The next recipe needs a clear mat, so the test stops at the first one that leaves
            // something behind.
            ASSERT_TRUE(Mat().IsEmpty()) << recipe->recipeName;
        }
        EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), 1000);
    }
}

TEST_F(KitchenPlay, AGrilledPieceClearedFromTheMatGoesBackOnTheGrill) {
    EnterKitchen(13);
    const IngredientData* salmon = Catalogue::Shipped().FindIngredient("Salmon");
    Lay(Recipe("Seared Salmon"));
    // Laying the piece took it off the grill, so the slot is idle. Clearing the mat must make it
    // ready again, with one raw salmon used and no grilled one put in stock.
    EXPECT_EQ(FindFirst<Grill>()->GetSlotState(0), GrillState::Idle);
    play->Click("Clean Button");
    play->Wait(1);
    EXPECT_EQ(FindFirst<Grill>()->GetSlotState(0), GrillState::Ready);
    EXPECT_EQ(Stock().GetStock(salmon), salmon->startingStock - 1);
    EXPECT_EQ(Stock().GetStock(salmon->grilledVersion), 0);
}

TEST_F(KitchenPlay, CopiesLeaveTheMatOneByOneOntoPlatesOfAnyTier) {
    EnterKitchen();
    // For each ingredient a drag runs from its first slot to the next: salmon from 0 to 1, rice
    // from 3 to 4. Together they make two copies.
    for (const auto& [station, firstSlot] : {std::pair("Salmon Station", 0), std::pair("Rice Station", 3)}) {
        play->Click(station);
        play->Drag(Target::InWorld(Mat().Grid().SlotPosition(firstSlot)),
                   Target::InWorld(Mat().Grid().SlotPosition(firstSlot + 1)));
    }
    play->Tap(Key::Space);
    play->Wait(0.5f);
    const std::vector<AssembledSushi*> copies = FindAll<AssembledSushi>();
    ASSERT_EQ(copies.size(), 2u);

    const ServingPlate& green = TopPlate(PlateTier::Green);
    const ServingPlate& gold = TopPlate(PlateTier::Gold);
    play->Drag(*copies[0], green);
    // One copy is still lying there; the mat counts as empty only when both are gone.
    EXPECT_FALSE(Mat().IsEmpty());
    play->Drag(*copies[1], gold);
    EXPECT_TRUE(Mat().IsEmpty());
    EXPECT_TRUE(green.HasProducts() && !green.HasWrongPlateWarning());
    EXPECT_TRUE(gold.HasWrongPlateWarning());
}

TEST_F(KitchenPlay, SushiIgnoresAWashedPlateThatIsRidingHome) {
    EnterKitchen();
    AssembledSushi& sushi = Make(Recipe("Salmon Nigiri"));
    const Vec3 onMat = sushi.Position();
    ServingPlateSpawner::Instance()->SpawnPlateAt({-38, 0, 0});
    // The plate just spawned is taken to be the last one found. It is then marked as a clean
    // return, the state in which it must refuse sushi.
    ServingPlate& washed = *FindAll<ServingPlate>().back();
    washed.isCleanReturn = true;
    play->Drag(sushi, washed);
    EXPECT_FALSE(washed.HasProducts());
    EXPECT_THAT(sushi.Position(), IsNear(onMat));
}

TEST_F(KitchenPlay, TheBinTipsOffAGoodPlateAndDirtiesAWrongOne) {
    EnterKitchen();
    const Ref<ServingPlate> good = MakeOnPlate(PlateTier::Green);
    const Vec3 onStack = good->Position();
    play->Press(*good);
    play->Move(Bin());
    // The plate is still held over the bin, so the lid opens before anything is let go.
    play->Wait(0.1f);
    EXPECT_TRUE(Bin().IsOpen());
    play->Release();
    play->Wait(1);
    EXPECT_FALSE(Bin().IsOpen());
    EXPECT_FALSE(FindFirst<AssembledSushi>());
    EXPECT_THAT(good->Position(), IsNear(onStack));
    EXPECT_EQ(&TopPlate(PlateTier::Green), good.Get()) << "or it would hide the next sushi's plate";
    EXPECT_EQ(Stock().GetPlateStock(PlateTier::Green), 10);

    const Ref<ServingPlate> wrong = MakeOnPlate(PlateTier::Gold);
    play->Drag(*wrong, Bin());
    play->Wait(1);
    // One second after the drop the bin is still busy. The plate is checked after another second
    // and a half, when it must be dirty, bare and the only one on the belt.
    EXPECT_TRUE(Bin().IsEating() && Bin().IsOpen());
    play->Wait(1.5f);
    EXPECT_TRUE(wrong->IsDirtyDish() && !wrong->HasProducts());
    EXPECT_THAT(ConveyorBelt::Instance()->Plates(), testing::ElementsAre(wrong));
}

TEST_F(KitchenPlay, AnIngredientDraggedToTheBinIsLostAndOneDroppedElsewhereIsNot) {
    EnterKitchen();
    Lay(Recipe("Salmon Nigiri"));
    // Starts the drag by calling the front piece itself, then presses and releases at the target.
    // The piece is looked up anew on each call because an earlier drag may have changed the list.
    const auto dragTo = [this](const Target& target) {
        play->Move(*Mat().PlacedIngredients().front());
        Mat().PlacedIngredients().front()->StartDrag();
        play->Press(target);
        play->Wait(0.1f);
        play->Release();
        play->Wait(1);
    };
    dragTo(Target::InWorld(Mat().Position() + Vec3(4, -3, 0)));
    // Salmon and rice are both still on the mat after a drop beside it; the bin then takes one of
    // the two.
    EXPECT_EQ(Mat().FilledSlotCount(), 2);
    dragTo(Bin());
    EXPECT_EQ(Mat().FilledSlotCount(), 1);
}

TEST_F(KitchenPlay, TheCountBesideTheIngredientInHandIsLargeEnoughToRead) {
    EnterKitchen();
    // Pressed without a release, so the ingredient stays in hand while its count is read.
    play->Press("Salmon Station");
    play->Move(Target::Pixel(900, 500));
    const GameObject* count = GameObject::Find("StockBadge/StockText");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetComponent<Label>()->GetText(), "30");
    EXPECT_GE(playtest::GlyphHeight(*count->GetComponent<Label>()), 22);
    play->Release();
}

TEST_F(KitchenPlay, RiniGivesHisTipOnceFromDayTwoAndAHintReplacesIt) {
    EnterKitchen(1);
    // Here the wait is meant to run out: false means that no tip appeared within three seconds.
    EXPECT_FALSE(play->WaitUntil([] { return Bin().popup->IsTipShowing(); }, 3));

    EnterKitchen(2);
    play->Wait(2);
    play->Expect("Psst!");
    // Holding a sushi brings up the plate hint in place of the tip, which must not return when the
    // room is entered again.
    play->Press(Make(Recipe("Salmon Nigiri")));
    EXPECT_TRUE(Bin().popup->IsPlateHintShowing());
    play->Release();
    GoTo(SushiAreaType::Order);
    GoTo(SushiAreaType::Kitchen);
    EXPECT_FALSE(play->WaitUntil([] { return Bin().popup->IsTipShowing(); }, 3));
}

}  // namespace
}  // namespace game
