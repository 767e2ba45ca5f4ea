/*
 * Plays whole visits at the counter and checks what customers accept, what they pay and what they
 * leave behind. In a usual visit the extras are served first, then the sushi, perhaps with
 * follow-up requests, and the money is counted when the customer has gone. Other tests cover the
 * bubble and the ticket, the bell, the end of a day, and deliveries made through the counter or
 * the order queue instead of directly to the customer.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/customers/bubble/order_bubble.h"
#include "restaurant/customers/bubble/order_bubble_button.h"
#include "restaurant/customers/counter_test.h"
#include "restaurant/customers/display/patience_bar.h"
#include "restaurant/customers/order_queue_manager.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/day/seasons/winter_mechanic.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "scenes/restaurant/stations/stations.h"

namespace game {
namespace {

using enum PlateTier;
using Visit = CounterTest;

// False both when the bubble has no such icon and when the icon is there but inactive.
bool BubbleShows(const Customer* customer, const std::string& icon) {
    const GameObject* shown = customer->Bubble()->Object().FindChild("Items/Icons/" + icon);
    return shown && shown->IsActive();
}

TEST_F(Visit, ExtrasAreTakenInTurnAndOnlyThenTheSushi) {
    const auto customer = Seat(0, OrderRequest::CreateSpecific(red), {}, {{matcha}, {gyoza}, false, true});
    // Kept as a reference, so the test can tell after the visit whether the cup still exists.
    const Ref cup(Instantiate(MakeTeaCup, {0, -5, 0}).GetComponent<TeaCup>());
    EXPECT_TRUE(BubbleShows(customer, "drink_0"));
    // Three refusals in a row: sushi before the extras, soy sauce before the drink, and the wrong
    // herb. None of them may use up the step or the cup, because the matcha is accepted right
    // after.
    EXPECT_FALSE(customer->TryDeliverPlate(Dish(red)));
    EXPECT_FALSE(customer->TryDeliverDirectExtra(OrderStepType::SoySauce));
    EXPECT_FALSE(customer->TryDeliverDirectDrink(Catalogue::Shipped().FindHerb("hibiscus"), cup));
    EXPECT_TRUE(customer->TryDeliverDirectDrink(matcha, cup));
    EXPECT_TRUE(BubbleShows(customer, "soysauce"));
    EXPECT_TRUE(customer->TryDeliverDirectExtra(OrderStepType::SoySauce));
    // The ticket belongs to the sushi and appears only when the side dish, the last extra, has
    // been eaten.
    EXPECT_FALSE(TicketOf(customer));

    Feed(customer, Dish(gyoza));
    EXPECT_TRUE(BubbleShows(customer, "sushi_0"));
    EXPECT_TRUE(TicketOf(customer));
    EXPECT_NEAR(customer->TimePercent(), 0.7f, 0.01f);

    Feed(customer, Dish(red));
    // 100 for the gyoza and 200 for the tuna, plus the tip. The tea and the soy sauce add nothing
    // to this sum.
    EXPECT_EQ(MoneyLeftBy(customer), 100 + 200 + TIP);
    ASSERT_TRUE(cup);
    // The cup outlives its customer as a dirty dish that the player can drag away.
    EXPECT_TRUE(cup->IsDirtyDish() && cup->IsDraggable());
    EXPECT_FALSE(FindFirst<OrderTicket>());
}

TEST_F(Visit, APremiumCustomerAsksForDearPlatesPilesThemAndDoublesTheTip) {
    const auto customer = Seat(1, OrderRequest::CreateSpecific(green), OrderModifiers::CreatePremium(3, 2, false, 0));
    const Ref first(Dish(green));
    Feed(customer, *first);
    int plates = 100;
    for (int followUp = 0; followUp < 2; ++followUp) {
        // A follow-up may ask for gold or purple, so the test reads the request and adds the price
        // of what it serves. One of each gives 100 + 400 + 300 = 800 for the plates.
        const bool wantsGold = customer->Order().CurrentRequest()->preferredTier == Gold;
        Feed(customer, Dish(wantsGold ? gold : purple));
        plates += wantsGold ? 400 : 300;
    }
    // The tip counts twice because of the 2 passed to CreatePremium.
    EXPECT_EQ(MoneyLeftBy(customer), plates + 2 * TIP);
    EXPECT_EQ(summary->MoneyEarned(), plates + 2 * TIP);
    // The two later plates are stacked on the first, which is why a reference to that one is kept.
    ASSERT_EQ(first->stackedChildren.size(), 2u);
    EXPECT_THAT(Vec2(first->stackedChildren.back()->Position()), IsNear(Vec2(0, 2.25f + 0.36f)));
    // The pile still stands at seat 1, so that seat isn't clean although its customer has left.
    EXPECT_FALSE(counter->IsSeatClean(1));
    EXPECT_TRUE(counter->IsSeatClean(0));
}

TEST_F(Visit, ACheaperPlateThanAskedForCostsTipAndEndsTheVisit) {
    // Three more plates would be due, but the mismatch below ends the visit after the first.
    const auto customer = Seat(0, OrderRequest::CreateByTier(Purple), {.minContinueCount = 3});
    Feed(customer, Load(Plate(Green), purple));
    // The price follows the plate and not the recipe, so purple sushi on green brings 100. The tip
    // drops from 40 to 28, which is 70 percent.
    EXPECT_EQ(MoneyLeftBy(customer), 100 + 28);
}

TEST_F(Visit, TheRushBonusIsPaidOnlyWithinItsZone) {
    // The zone is 0.4 of a patience of 40, so it closes after 16 seconds. Serving after 15 earns
    // the bonus, and after 17 it doesn't.
    for (const auto& [delay, bonus] : {std::pair{15.f, 15}, {17.f, 0}}) {
        const auto customer = Seat(0, OrderRequest::CreateByIngredient(red->GetIngredients().front()));
        customer->SetRushOrder(true, 0.4f, 15);
        RunFor(delay);
        Feed(customer, Dish(red));
        EXPECT_EQ(MoneyLeftBy(customer), 200 + TIP + bonus);
    }
}

TEST_F(Visit, OutOfPatienceItPaysOnlyForWhatItAte) {
    EXPECT_EQ(MoneyLeftBy(Seat(0, OrderRequest::CreateSpecific(red))), 0);
    // This one eats a first plate and then waits in vain for its forced follow-up. It pays 200 for
    // the plate and no tip.
    const auto customer = Seat(1, OrderRequest::CreateNegative({green}, {}, {}), {.minContinueCount = 1});
    Feed(customer, Dish(red));
    EXPECT_EQ(MoneyLeftBy(customer), 200);
    // The second customer counts on both sides: its first order was completed and its follow-up
    // failed. The first customer adds the other failure.
    EXPECT_EQ(summary->OrdersFailed(), 2);
    EXPECT_EQ(summary->OrdersCompleted(), 1);
}

TEST_F(Visit, GuaranteedRecipesAreAskedForInTurn) {
    const auto customer = Seat(0, OrderRequest::CreateSpecific(green));
    // The queue begins with the recipe already on order, which is asked for once and not twice.
    customer->SetGuaranteedRecipeQueue({green, gold, red});
    for (const SushiRecipeData* recipe : {green, gold, red}) {
        EXPECT_EQ(customer->Order().RequestedRecipe(), recipe);
        Feed(customer, Dish(recipe));
    }
    // The plates come to 100 + 400 + 200 = 700, and one tip is paid for the whole visit.
    EXPECT_EQ(MoneyLeftBy(customer), 700 + TIP);
}

TEST_F(Visit, WinterForgivesOneMistakeOnceAndAutumnNoWrongOrder) {
    Spawn<WinterMechanic>().Activate();
    Spawn<AutumnMechanic>().Activate();
    const auto first = Seat(0, OrderRequest::CreateSpecific(red));
    const auto second = Seat(1, OrderRequest::CreateSpecific(red));

    ServingPlate& muddled = Dish(red);
    // Initialises the sushi again as a badly made one, though its recipe is the one ordered.
    muddled.Sushi()->Initialize(red, nullptr, false);
    EXPECT_FALSE(first->TryDeliverPlate(muddled));
    // Neither refusal, of the muddled sushi or of the gold plate, may use up winter's forgiveness,
    // since the next wrong dish still has to be accepted.
    EXPECT_FALSE(first->TryDeliverPlate(Load(Plate(Gold), green)));
    EXPECT_TRUE(first->TryDeliverPlate(Dish(green)));
    // The same mistake is refused here because the one pardon went to the first customer.
    EXPECT_FALSE(second->TryDeliverPlate(Dish(green)));
}

TEST_F(Visit, TheRewardPaysForTheOpenRequestAndEveryPlateServed) {
    auto customer = Seat(0, OrderRequest::CreateSpecific(gold), {}, {.sideDishes{gyoza}});
    ASSERT_TRUE(customer->TryDeliverPlate(Dish(gyoza)));
    EXPECT_TRUE(customer->RewardSatisfyAndLeave());
    // A second call reports false and must not pay again, as the sum below shows.
    EXPECT_FALSE(customer->RewardSatisfyAndLeave());
    // 100 for the gyoza served and 400 for the gold dish still on order, which the reward pays
    // although it never came.
    EXPECT_EQ(MoneyLeftBy(customer), 100 + 400 + TIP);

    counter->availableRecipes = {green, gold, purple};
    customer = Seat(1, OrderRequest::CreateNegative({}, {}, {Gold}));
    customer->RewardSatisfyAndLeave();
    // The request names no dish. With gold excluded, the dearest recipe on offer is purple, and
    // the reward pays its 300.
    EXPECT_EQ(MoneyLeftBy(customer), 300 + TIP);

    customer = Seat(2, OrderRequest::CreateSpecific(red), {.minContinueCount = 1});
    ASSERT_TRUE(customer->TryDeliverPlate(Dish(red)));
    customer->RewardSatisfyAndLeave();
    // The 200 covers just the red plate already served, and no tip comes with it.
    EXPECT_EQ(MoneyLeftBy(customer), 200);
}

TEST_F(Visit, DismissalEndsEveryVisitEvenOneThatIsJustBeginning) {
    const auto eating = Seat(0, OrderRequest::CreateSpecific(red));
    ASSERT_TRUE(eating->TryDeliverPlate(Dish(red)));
    // Has had no time to sit down and order when the dismissal comes, and must be removed all the
    // same.
    counter->SpawnCustomer();
    counter->ForceEndAllCustomers();
    // The customer that was eating still pays in full, tip included.
    EXPECT_EQ(MoneyLeftBy(eating), 200 + TIP);
    EXPECT_EQ(counter->ActiveCustomerCount(), 0);
}

TEST_F(Visit, ANewDayClearsEachCustomerWithThePlateItWasEatingFrom) {
    const auto eater = Seat(0, OrderRequest::CreateSpecific(red));
    const auto leaver = Seat(1, OrderRequest::CreateSpecific(red));
    // References turn false when their plates are destroyed, which the checks at the end rely on.
    const Ref emptied(Dish(red)), full(Dish(red));
    Feed(leaver, *emptied);
    ASSERT_TRUE(eater->TryDeliverPlate(*full));
    // Long enough for both visits to be under way but not over: one customer is eating, the other
    // has finished.
    RunFor(0.2f);

    EventDataManager::TriggerDayEnded();
    // Two steps are far too few for an ordinary departure, so the customers and plates must have
    // been cleared by the day's end.
    Step(2);
    EXPECT_FALSE(eater || leaver);
    EXPECT_FALSE(FindFirst<OrderTicket>());
    EXPECT_FALSE(emptied);
    EXPECT_FALSE(full);
}

TEST_F(Visit, TheBellFillsCleanSeatsFromTheLeftWithDifferentCustomers) {
    counter->availableCustomers = {CustomerData::Find("cat"), CustomerData::Find("owl"), CustomerData::Find("fox")};
    int timesFull = 0;
    counter->OnAllSeatsOccupied.Subscribe([&] { ++timesFull; });
    // A plate lying at the first seat makes it unclean, so the first ring has to pass it over and
    // use seat 1.
    ServingPlate& leftOver = Plate(Green, {SEATS[0], 0});

    play->Click("Bell");
    // This second click follows at once and must not bring another customer. The rings further
    // down are a second apart for that reason.
    play->Click("Bell");
    ASSERT_EQ(counter->ActiveCustomerCount(), 1);
    EXPECT_EQ(counter->ActiveCustomers().front()->SeatIndex(), 1);

    leftOver.Object().Destroy();
    // Two rings fill the two remaining seats. The third finds none free and may neither add a
    // customer nor announce a full counter again.
    for (int ring = 0; ring < 3; ++ring) {
        RunFor(1);
        play->Click("Bell");
    }
    std::vector<const CustomerData*> seated;
    for (const Customer* customer : counter->ActiveCustomers()) seated.push_back(customer->Data());
    // Compared without regard to order, as what matters is that no customer type sits there twice.
    EXPECT_THAT(seated, testing::UnorderedElementsAreArray(counter->availableCustomers));
    EXPECT_EQ(timesFull, 1);

    EventDataManager::TriggerDayEnded();
    Step(2);
    EXPECT_FALSE(FindFirst<Customer>() || FindFirst<OrderTicket>());
    EXPECT_EQ(counter->GetEmptySeatIndex(), 0);
}

TEST(PatienceColour, RunsFromGreenThroughTheEnginesYellowToRedInEightBitSteps) {
    const auto bytes = [](float share) {
        const Color colour = PatienceColor(share);
        return std::array{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b)};
    };
    using Bytes = std::array<std::uint8_t, 3>;
    EXPECT_EQ(bytes(1), (Bytes{0, 255, 0}));
    EXPECT_EQ(bytes(0.5f), (Bytes{255, 235, 4}));
    // Halfway between the yellow and red: 235 / 2 = 117.5 becomes 118, and 4 / 2 = 2.
    EXPECT_EQ(bytes(0.25f), (Bytes{255, 118, 2}));
    EXPECT_EQ(bytes(0), (Bytes{255, 0, 0}));
}

TEST_F(Visit, BubbleAndTicketOpenOnHoverAndShowThePatienceLeft) {
    const auto customer = Seat(0, OrderRequest::CreateSpecific(red));
    // 30 of the 40 seconds of patience pass, which leaves a quarter.
    RunFor(30);
    const SpriteRenderer& fill = *customer->Bubble()->timeBar.fill;
    EXPECT_NEAR(fill.Bounds().Width() / fill.sprite->Size().x, 0.25f, 0.01f);
    // At a quarter the colour's green is 118 of 255, about 0.46.
    EXPECT_NEAR(fill.GetColor().g, 0.46f, 0.01f);

    play->Move(Target::InWorld(customer->Bubble()->Position()));
    EXPECT_TRUE(customer->Bubble()->IsPopupShown());
    play->Move(*TicketOf(customer));
    EXPECT_FALSE(customer->Bubble()->IsPopupShown());
    EXPECT_TRUE(TicketOf(customer)->IsOpen());

    TicketOf(customer)->SetDimmed(true);
    // The pointer has to leave the ticket first, so that coming back counts as a new hover. A
    // dimmed ticket must then stay closed.
    play->Move("Bell");
    play->Move(*TicketOf(customer));
    EXPECT_FALSE(TicketOf(customer)->IsOpen());
}

TEST_F(Visit, AnExcludedDishIsTintedAndOnlyAnExcludedPlateIsCrossedOut) {
    // Gives null when the icon doesn't exist, so the checks below can also prove that something is
    // absent.
    const auto icon = [](const Customer* customer, const std::string& path) {
        const GameObject* found = customer->Bubble()->Object().FindChild("Items/Icons/" + path);
        return found ? found->GetComponent<SpriteRenderer>() : nullptr;
    };
    // Two dishes and a plate tier are excluded, but only the dishes get icons. The absence of a
    // third one confirms it.
    const auto dishes = Seat(0, OrderRequest::CreateNegative({green, red}, {}, {Red}));
    for (const std::string name : {"exclude_0", "exclude_1"}) {
        ASSERT_TRUE(icon(dishes, name)) << name;
        EXPECT_EQ(icon(dishes, name)->GetColor(), Color(1, 0.4f, 0.4f, 1)) << name;
        // The cross would be a child of the icon named after it, and a dish must have none.
        EXPECT_FALSE(icon(dishes, name + "/" + name + "_x")) << name;
    }
    EXPECT_FALSE(icon(dishes, "exclude_2"));

    const auto plate = Seat(1, OrderRequest::CreateNegative({}, {}, {Red}));
    const SpriteRenderer* tier = icon(plate, "exclude_0");
    const SpriteRenderer* cross = icon(plate, "exclude_0/exclude_0_x");
    ASSERT_TRUE(tier && cross);
    EXPECT_EQ(tier->GetColor(), colors::WHITE);
    EXPECT_EQ(cross->GetColor(), colors::RED);
    // The cross lies centred on the plate, is as large along its longer side and is drawn above
    // it, while the plate keeps its plain white tint.
    EXPECT_THAT(Vec2(cross->Position()), IsNear(Vec2(tier->Position())));
    const auto longer = [](const SpriteRenderer* icon) {
        return std::max(icon->Bounds().Width(), icon->Bounds().Height());
    };
    EXPECT_NEAR(longer(cross), longer(tier), 1e-3f);
    EXPECT_GT(cross->sortingOrder, tier->sortingOrder);
}

TEST_F(Visit, AnOrderThatAwaitsAcceptanceIsDecidedByTheBubblesButtons) {
    for (const bool accept : {true, false}) {
        // The flag doubles as the seat number: 1 when accepting and 0 when declining, so the two
        // rounds use different seats.
        const auto customer = Seat(accept, OrderRequest::CreateSpecific(red));
        GameObject& button = customer->Bubble()->Object().AddChild("Button");
        AddTrigger(button, {2, 2});
        button.AddComponent<OrderBubbleButton>().isAcceptButton = accept;
        customer->AwaitAcceptance();
        // Refused even though it is the right dish, because the order has not been accepted yet.
        EXPECT_FALSE(customer->TryDeliverPlate(Dish(red)));
        play->Click(button);
        EXPECT_EQ(customer->State(), accept ? CustomerState::WaitingForOrder : CustomerState::Disappointed);
    }
}

TEST_F(Visit, AnItemListIsPaidWhenItsLastEntryIsServed) {
    const auto customer = Seat(0, {});
    // Initialising again gives the customer a list of items in place of the empty request that it
    // was seated with.
    customer->Initialize(guest, 0, customer->TargetPosition(), {red, red}, {.drinks{matcha}});
    RunFor(1);
    EXPECT_FALSE(counter->TryDeliverToCustomer(green));
    EXPECT_TRUE(counter->TryDeliverToCustomer(red) && counter->TryDeliverToCustomer(red));
    // Both entries for this recipe have been served, so a third one fits nobody.
    EXPECT_FALSE(counter->TryDeliverToCustomer(red));
    EXPECT_TRUE(counter->TryDeliverDrinkToCustomer(matcha));
    // With an item list the drink is paid as well, at its base price like the sushi, and the tip
    // is added once.
    EXPECT_EQ(MoneyLeftBy(customer), 2 * red->basePrice + matcha->basePrice + TIP);
}

TEST_F(Visit, TheOrderQueueCountsAReadyTeaOnAPlateAgainstAPendingDrink) {
    const auto customer = Seat(0, {});
    customer->Initialize(guest, 0, customer->TargetPosition(), {}, {.drinks{matcha}});
    RunFor(1);
    const auto plateWithCup = [](const TeaHerbData* herb, bool brewed) -> ServingPlate& {
        TeaCup& cup = *Instantiate(MakeTeaCup, {0, -5, 0}).GetComponent<TeaCup>();
        if (herb) cup.AddHerb(herb);
        // Water is added after the herb. Leaving it out gives a cup that holds the right herb but
        // isn't ready.
        if (brewed) cup.AddWater();
        ServingPlate& plate = Plate(Green);
        plate.PlaceProduct(cup.Object());
        return plate;
    };
    const TeaHerbData* hibiscus = Catalogue::Shipped().FindHerb("hibiscus");
    EXPECT_TRUE(OrderQueueManager::CanDeliverFullPlate(plateWithCup(matcha, true), *customer));
    EXPECT_FALSE(OrderQueueManager::CanDeliverFullPlate(plateWithCup(hibiscus, true), *customer));
    EXPECT_FALSE(OrderQueueManager::CanDeliverFullPlate(plateWithCup(matcha, false), *customer)) << "not brewed yet";
}

TEST_F(Visit, TheOrderQueueHandsARidingSideDishToOneCustomerOnly) {
    // Keeps the belt from serving customers itself, so that the delivery below is the order
    // queue's doing.
    belt->deliveryRadius = 0;
    Spawn<OrderQueueManager>().deliveryDistance = 20;
    // The customer seated first has seat 1 and the other seat 0, so choosing by seat number would
    // serve the wrong one.
    const auto first = Seat(1, OrderRequest::CreateSpecific(red), {}, {.sideDishes{gyoza}});
    const auto second = Seat(0, OrderRequest::CreateSpecific(red), {}, {.sideDishes{gyoza}});
    ServingPlate& plate = Dish(gyoza);
    plate.SetPosition({-4, 0, 0});
    belt->AddPlateToBelt(plate, true);
    RunFor(1);
    EXPECT_EQ(first->State(), CustomerState::Eating);
    // One dish serves one customer: the second still wants its own, although the plate has left
    // the belt.
    EXPECT_TRUE(second->WantsDirectExtra(OrderStepType::SideDish));
    EXPECT_FALSE(belt->HasPlates());
}

}  // namespace
}  // namespace game
