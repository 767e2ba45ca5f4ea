/*
 * Plays the tea, condiment, frying, rice and grill stations from the first press to the customer's
 * reaction. A test launches the restaurant, buys the tools it needs, may give the first customer a
 * fixed order, and works the stations by presses and drags. Food rides the belt and extras are
 * dragged to the customer, whose state or order shows that they arrived. Slow steps are often
 * waited for by condition, where a time limit turns a stall into a failure.
 */
#include "driver/screen_survey.h"
#include "engine/graphics/sprite_renderer.h"
#include "play/restaurant_play.h"
#include "players/restaurant/cooking.h"
#include "players/restaurant/extras.h"
#include "players/restaurant/getting_around.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/condiments/wasabi_root.h"
#include "restaurant/stations/frying/frying_pan.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"
#include "restaurant/stations/tea/tea_kettle.h"

namespace game {
namespace {

class StationsPlay : public RestaurantPlay {
protected:
    static const Catalogue& Menu() { return Catalogue::Shipped(); }

    static void BuyTools() {
        for (const ToolData* tool : Menu().Tools()) ProgressionManager::Instance()->UnlockTool(tool);
    }

    /// Rings for a customer and puts this order in its mouth.
    Customer& RingFor(const OrderExtras& extras, const SushiRecipeData* sushi = Menu().Recipes().front()) {
        play->Click("Bell");
        // Expects an empty bar: the first active customer is taken to be the one the bell called,
        // and `at` throws if there is none.
        Customer& customer = *CustomerManager::Instance()->ActiveCustomers().at(0);
        // Sets up the same customer again with its own data, seat and target, but with the extras
        // that the test wants. The sushi order follows, so that it is the one that stands.
        customer.Initialize(*customer.Data(), customer.SeatIndex(), customer.TargetPosition(), {}, extras);
        customer.SetNewSystemOrder(CustomerOrder(OrderRequest::CreateSpecific(sushi)));
        // Not `ASSERT_TRUE`, which returns without a value and so cannot stand in a function that
        // returns one.
        EXPECT_TRUE(play->WaitUntil([&] { return customer.IsWaitingForOrder(); }));
        return customer;
    }

    void PanToEnd(Key direction) {
        play->Hold(direction, 2);
        play->Wait(0.5f);
    }
};

class StationsOnDevice : public StationsPlay, public testing::WithParamInterface<PointerDevice> {};

TEST_P(StationsOnDevice, TeaSoySauceAndWasabiReachTheCustomerAndTheCupGoesToTheWash) {
    Launch(GetParam());
    Customer& customer = RingFor({.drinks = {Menu().FindHerb("matcha")}, .wantsWasabi = true, .wantsSoySauce = true});
    const Ref<TeaCup> cup = TeaCupSpawner::Instance()->ActiveCup();
    play->Click("Teakettle");
    play->Drag("Matcha Jar", *cup);
    play->Wait(2);
    // The kettle must be ready before it is dragged to the cup: dragged earlier, it would only
    // boil on where it stands and leave the cup unfilled.
    ASSERT_TRUE(play->WaitUntil([] { return FindFirst<TeaKettle>()->IsReady(); }));
    play->Drag("Teakettle", *cup);
    play->Drag("SoySauceBottle", "SoySauceBowl");
    ASSERT_TRUE(play->WaitUntil([&] { return cup->IsReady(); }, 3));
    playtest::GrindWasabi(*play);
    play->Drag("MainWasabiBowl", "WasabiBowl");

    for (const char* extra : {"TeaCup", "SoySauceBowl", "WasabiBowl"}) {
        play->Drag(extra, customer);
        play->Wait(0.5f);
    }
    // Tea, soy sauce and wasabi were all that the order had besides its sushi, so handing over the
    // last of them moves it on.
    EXPECT_TRUE(customer.Order().IsInSushiPhase());

    // Leaving without the sushi is enough to leave a used cup behind.
    customer.ForceDismiss();
    ASSERT_TRUE(play->WaitUntil([&] { return cup->IsDirtyDish(); }, 5));
    play->Wait(1);
    playtest::PutOnBelt(*play, cup->Object());
    EXPECT_TRUE(ConveyorBelt::Instance()->HasDirtyCups());
}

/// Dragged to the cup before it has boiled, the kettle does what a press on it does: an idle one starts to boil, and a
/// boiling one boils on where it stands, its bar up, while the cup waits. Once it has boiled the same drag fills the
/// cup.
TEST_F(StationsPlay, AKettleDraggedBeforeItHasBoiledBoilsOn) {
    Launch();
    const Ref<TeaCup> cup = TeaCupSpawner::Instance()->ActiveCup();
    play->Drag("Matcha Jar", *cup);
    const TeaKettle& kettle = *FindFirst<TeaKettle>();
    const float home = kettle.Position().x;
    // The first drag starts the idle kettle; the second finds it boiling and must change nothing.
    for (const char* when : {"idle", "boiling"}) {
        play->Drag("Teakettle", *cup);
        EXPECT_TRUE(kettle.IsBoiling()) << when;
        EXPECT_EQ(kettle.Position().x, home) << when;
        EXPECT_TRUE(playtest::FindOnScreen(*GameObject::Find("ProgressBarCanvas"))) << when;
        EXPECT_TRUE(cup->HasHerb() && !cup->IsFilling()) << when;
    }
    // One second more than a full boil, counted from after the second drag, so the limit suffices
    // however little had boiled by then.
    ASSERT_TRUE(play->WaitUntil([&kettle] { return kettle.IsReady(); }, kettle.boilingTime + 1));
    play->Drag("Teakettle", *cup);
    EXPECT_TRUE(play->WaitUntil([&cup] { return cup->IsReady(); }, 3));
}

TEST_P(StationsOnDevice, AFriedSideDishRidesToItsCustomer) {
    Launch(GetParam());
    // The frying pan stands in the kitchen only once its tool is bought.
    BuyTools();
    Customer& customer = RingFor({.sideDishes = {Menu().FindSideDish("Crispy Gyoza")}});
    GoTo(SushiAreaType::Kitchen);
    ServingPlate& plate = playtest::FryOnPlate(*play, *Menu().FindSideDish("Crispy Gyoza"), PlateTier::Green);
    EXPECT_FALSE(FindFirst<FryingPan>()->HasFood());
    playtest::PutOnBelt(*play, plate.Object());
    EXPECT_TRUE(play->WaitUntil([&] { return customer.State() == CustomerState::Eating; }, 10));
}

INSTANTIATE_TEST_SUITE_P(, StationsOnDevice, EveryDevice(), DeviceName);

TEST_F(StationsPlay, CookedRiceAndGrilledSalmonMakeASushiThatIsServed) {
    Launch();
    BuyTools();
    const SushiRecipeData* seared = Menu().FindRecipe("Seared Salmon");
    ProgressionManager::Instance()->UnlockRecipe(seared);
    Customer& customer = RingFor({}, seared);
    GoTo(SushiAreaType::Kitchen);
    PanToEnd(Key::A);

    const IngredientData* rice = Menu().FindIngredient("Rice");
    // Read before the sack is dragged, so that the gain can be counted: 10 before must be 16
    // after.
    const int riceBefore = StockManager::Instance()->GetStock(rice);
    play->Drag("RiceSack", "RiceCooker");
    play->Click("Salmon Station");
    play->Click("MeatPosition");
    play->Click("GrillButton");
    play->Wait(1.5f);
    play->Wait(4);
    EXPECT_EQ(StockManager::Instance()->GetStock(rice), riceBefore + 6) << "five, and one for spring";

    const MatGrid& mat = KitchenManager::Mat()->Grid();
    play->Click("Rice Station");
    // Cell 4 is the middle of the mat and cell 1 the one above it, so the salmon lies right over
    // the rice.
    play->Click(Target::InWorld(mat.SlotPosition(4)));
    play->Click("GrilledMeat");
    play->Click(Target::InWorld(mat.SlotPosition(1)));
    EXPECT_EQ(FindFirst<Grill>()->GetSlotState(0), GrillState::Idle);

    // The view has been at the left end since `PanToEnd`, and the assembler's button lies further
    // right.
    play->Hold(Key::D, 0.7f);
    play->Wait(0.5f);
    play->Click("Sushi Assembler Button");
    ASSERT_TRUE(play->WaitUntil([] { return FindFirst<AssembledSushi>() != nullptr; }, 2));
    ServingPlate& plate = *ServingPlateSpawner::GetSpawnerByTier(seared->plateTier)->TopPlate();
    play->Drag(*FindFirst<AssembledSushi>(), plate);
    playtest::PutOnBelt(*play, plate.Object());
    EXPECT_TRUE(play->WaitUntil([&] { return customer.State() == CustomerState::Eating; }, 10));
}

TEST_F(StationsPlay, BoughtToolsAndEmptyStocksAreStillSoAfterARestart) {
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    StartNewGame();
    // Fails if either stands there already; otherwise finding both after the restart would prove
    // nothing.
    EXPECT_FALSE(FindFirst<Grill>() || FindFirst<FryingPan>());
    BuyTools();
    while (FindFirst<WasabiRoot>()->HasStock()) FindFirst<WasabiRoot>()->UseStock();
    SaveAndQuit();

    // Starts the program anew on the files just saved, so what is found below was loaded from
    // them. Objects found before this belong to the old run and have to be looked up again.
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    ContinueGame();
    play->Wait(0.5f);
    EXPECT_TRUE(FindFirst<Grill>() && FindFirst<FryingPan>());
    EXPECT_TRUE(GameObject::Find("Gyoza Box/Sample"));
    const WasabiRoot& root = *FindFirst<WasabiRoot>();
    // The root shows its stock by its colour, so an exact match with `emptyColor` means that the
    // empty stock was restored.
    EXPECT_EQ(root.spriteRenderer->GetColor(), root.emptyColor);
}

}  // namespace
}  // namespace game
