/*
 * Plays the order counter from the bell to the cleaned seat, with the belt, the dirty dishes and
 * closing time around it. Most scenarios open a simplified first day whose orders are predictable,
 * ring for customers and cook through the player helpers. Others set the calendar or the belt
 * directly, and one draws many random orders to check that the kitchen can make them. Customers
 * act in game time, so the tests wait for a condition with a limit rather than for a fixed moment.
 */
#include "common/core/ledger/event_data_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "play/restaurant_play.h"
#include "players/restaurant/cooking.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/seats.h"
#include "restaurant/customers/bubble/order_bubble.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_data.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/customers/tickets/order_ticket.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/money/money_drop.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/tables/table_dirt.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/records/catalogue.h"

namespace game {
namespace {

class CounterPlay : public RestaurantPlay {
protected:
    /// Day 1, on which everybody wants two sushi and nothing else.
    void OpenPlainDay(PointerDevice device = PointerDevice::Mouse) {
        Launch(device);
        auto& progression = *ProgressionManager::Instance();
        // Works on a copy, so the edits below leave the day's own plan as it is.
        plainDay = *progression.GetCurrentDayConfig();
        plainDay.drinkChance = plainDay.wasabiChance = plainDay.soySauceChance = 0;
        // One continuation after the first order makes exactly two sushi for each customer.
        plainDay.minContinueCount = plainDay.maxContinueCount = 1;
        // The list holds a pointer, so the plan has to outlive this function, which is why it is a
        // static member.
        progression.dayConfigs = {&plainDay};
        play->Wait(8);  // For the announcements to pass.
        GoTo(SushiAreaType::Order);
    }

    static CustomerManager& Counter() { return *CustomerManager::Instance(); }

    void Ring() {
        play->Click("Bell");
        // Waits out the cooldown, so that a following ring is not swallowed by it.
        play->Wait(Counter().bellCooldown);
    }

    /// Makes the first recipe in the kitchen and puts it on the belt.
    Ref<ServingPlate> SendSushi() {
        const SushiRecipeData& recipe = *plainDay.UnlockRecipe();
        const Ref plate(playtest::MakeOnPlate(*play, recipe, recipe.plateTier));
        playtest::PutOnBelt(*play, plate->Object());
        return plate;
    }

    static inline DayProgressionData plainDay;
};

class CounterOnDevice : public CounterPlay, public testing::WithParamInterface<PointerDevice> {};

TEST_P(CounterOnDevice, AVisitRunsFromTheBellToACleanSeat) {
    OpenPlainDay(GetParam());
    Ring();
    // The reference turns false once the customer is gone, and the test uses that below to see the
    // visit end.
    const Ref<Customer> customer = Counter().ActiveCustomers().at(0);
    play->Click(Target::InWorld(customer->Bubble()->Position()));
    EXPECT_TRUE(KitchenManager::Mat()->HasActiveGuide());

    GoTo(SushiAreaType::Kitchen);
    const auto bottom = SendSushi();
    // The ticket is dimmed while the first sushi is on its way. It lights up again once that plate
    // is eaten, since a second sushi is still owed.
    EXPECT_TRUE(FindFirst<OrderTicket>()->IsDimmed());
    ASSERT_TRUE(play->WaitUntil([&] { return !customer->DirtyPlateStack().empty(); }));
    EXPECT_FALSE(FindFirst<OrderTicket>()->IsDimmed());
    SendSushi();
    GoTo(SushiAreaType::Order);
    ASSERT_TRUE(play->WaitUntil([&] { return !customer; }));
    play->Wait(0.5f);

    const MoneyDrop& money = *Ref(FindFirst<MoneyDrop>());
    // Adds up the expected balance before the click, while the money still lies on the counter to
    // be asked for its amount.
    const float expected = EventDataManager::Instance()->GetTotalMoney() + static_cast<float>(money.Amount());
    EXPECT_GE(money.Amount(), 200);
    play->Click(money);
    EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), expected);

    // The first plate lies at the bottom of the customer's pile. Putting it on the belt takes the
    // second along, so two dishes arrive at the stack.
    playtest::PutOnBelt(*play, bottom->Object());
    EXPECT_TRUE(play->WaitUntil([] { return DirtyDishStack::Instance()->DishCount() == 2; }, 10));
    EXPECT_FALSE(Counter().IsSeatClean(0));
    // The number of stains is taken once, before the first is wiped, and each pass wipes one.
    for (int stains = Count(FindAll<TableDirt>()); stains > 0; --stains) playtest::WipeStain(*play);
    EXPECT_TRUE(Counter().IsSeatClean(0));
}

INSTANTIATE_TEST_SUITE_P(, CounterOnDevice, EveryDevice(), DeviceName);

/// As the city map does, also when a day turns the season in a running game. The recipe book opens at the season, and
/// its blank page with it.
TEST_F(CounterPlay, TheWindowsAndTheFlowersFollowTheSeason) {
    Launch();
    // The placeholder in each picture's path takes the season's name, so "counter/vase_{0}"
    // becomes "counter/vase_summer" on day 11.
    const std::array pictures{std::pair("Counter/Window", "counter/window_{0}"),
                              std::pair("Counter/Vase", "counter/vase_{0}"),
                              std::pair("Kitchen/Window", "kitchen/window_{0}"),
                              std::pair("Kitchen/Fallen Flower", "day/seasons/{0}_fallen"),
                              std::pair("Dish Area/Fallen Flower", "day/seasons/{0}_fallen"),
                              std::pair("GroceryShop/Window", "shops/grocery_window_{0}")};
    // A season lasts ten days: days 10 and 11 lie on either side of a change, and day 41 is back
    // in spring after a year of forty days.
    for (const auto& [day, season] :
         {std::pair(1, "spring"), {10, "spring"}, {11, "summer"}, {21, "autumn"}, {31, "winter"}, {41, "spring"}}) {
        DayManager::Instance()->SetDay(day);
        // One step lets the scene take up the new day before its sprites are compared.
        play->Step();
        for (const auto& [object, art] : pictures) {
            EXPECT_EQ(GameObject::Find(object)->GetComponent<SpriteRenderer>()->sprite, Art(Format(art, season)))
                << object << " on day " << day;
        }
        RecipeBookUI::Instance()->Open();
        EXPECT_EQ(RecipeBookUI::Instance()->rightBlankPage->GetComponent<Image>()->GetSprite(),
                  Art(Format("kitchen/book_doodle_{0}", season)))
            << "the book's blank page on day " << day;
        // Closed again, so that the next day's pass opens it afresh at its own season.
        RecipeBookUI::Instance()->Close();
    }
}

TEST_F(CounterPlay, TheBellRefusesAFullCounterDirtySeatsAndAClosedBar) {
    OpenPlainDay();
    // The counter holds three customers, so the fourth ring is refused. The seats are not dirty
    // yet, and the message about them must not appear.
    for (int ring = 0; ring < 4; ++ring) Ring();
    EXPECT_EQ(Counter().ActiveCustomerCount(), 3);
    EXPECT_FALSE(play->Shows("Clean the seat first!"));

    // Nobody is served, so all three leave by themselves: three failed orders, no money, and seats
    // that need cleaning.
    ASSERT_TRUE(play->WaitUntil([] { return Counter().ActiveCustomerCount() == 0; }, 140));
    EXPECT_EQ(DaySummaryTracker::Instance()->OrdersFailed(), 3);
    EXPECT_FALSE(FindFirst<MoneyDrop>());
    play->Click("Bell");
    play->Expect("Clean the seat first!");

    DayManager::Instance()->SetDayTimerMultiplier(100);
    ASSERT_TRUE(play->WaitUntil([] { return DayManager::Instance()->IsClosingTime(); }));
    play->Click("Bell");
    // The seats are still dirty here, so this also checks that closing time takes precedence over
    // them in the bell's answer.
    play->Expect("Today's shift is over, go home and rest.");
    EXPECT_EQ(Counter().ActiveCustomerCount(), 0);
}

TEST_F(CounterPlay, UnsoldFoodIsClearedAfterClosingTime) {
    OpenPlainDay();
    GoTo(SushiAreaType::Kitchen);
    const auto plate = SendSushi();
    play->Wait(20);
    // Twenty seconds on the belt do not clear the food. Closing time does, and it sends the plate
    // to the dirty dishes.
    EXPECT_TRUE(ConveyorBelt::Instance()->HasPlatesWithProducts());

    DayManager::Instance()->SetDayTimerMultiplier(100);
    EXPECT_TRUE(play->WaitUntil([] { return DirtyDishStack::Instance()->DishCount() == 1; }));
    EXPECT_TRUE(plate->IsDirtyDish() && !plate->HasProducts());
}

TEST_F(CounterPlay, InTheWashingAreaADirtyPlateCanBeLiftedOffTheBelt) {
    OpenPlainDay();
    GoTo(SushiAreaType::Dish);
    ConveyorBelt& belt = *ConveyorBelt::Instance();
    // With the belt standing still, the plate stays at x = 20, where the drag picks it up and
    // where it has to return.
    belt.SetSpeed(0);
    ServingPlate& plate = *ServingPlateSpawner::Instance()->TopPlate();
    plate.SetDirty(true);
    plate.SetPosition({20, 0, 0});
    belt.AddPlateToBelt(plate, true);

    // Dropped away from the dish stack, the plate goes back to its place on the belt. Dropped on
    // the stack, it leaves the belt.
    play->Drag(plate, Target::InWorld(Vec2(38, -2)));
    play->Wait(0.5f);
    EXPECT_THAT(plate.Position(), IsNear(Vec3(20, 0, 0)));
    play->Drag(plate, Target::InWorld(DirtyDishStack::Instance()->Position()));
    EXPECT_EQ(DirtyDishStack::Instance()->DishCount(), 1);
    EXPECT_FALSE(belt.HasPlates());
}

TEST_F(CounterPlay, NoDayOfTheCampaignDrawsAnOrderThatCannotBeServed) {
    Launch();
    auto& progression = *ProgressionManager::Instance();
    // Eighty days cover two years of four ten-day seasons, so each season is also met with a
    // second year's unlocks.
    for (int day = 1; day <= 80; ++day) {
        SCOPED_TRACE(Format("day {0}", day));
        EventDataManager::Instance()->SetDay(day);
        progression.ForceUnlockUpToDay(day);
        // The offer is taken after the day and the unlocks are set, since it has to describe this
        // day. A recipe counts as makeable when it is both unlocked and in season.
        const OrderGenerator offer = Counter().TodaysOffer();
        const auto makeable =
            Filter(progression.UnlockedRecipes(), std::mem_fn(&SushiRecipeData::IsAvailableInCurrentSeason));
        ASSERT_FALSE(offer.recipes.empty());

        // Orders are random, so each day gets 300 draws, 24,000 in all. The first bad one stops
        // the test, and the trace names its day.
        for (int draw = 0; draw < 300; ++draw) {
            const CustomerData& type = *Random::Pick(progression.GetAvailableCustomers());
            const OrderRequest request = offer.GenerateContinueRequest(type, offer.GenerateOrderModifiers().isPremium);
            ASSERT_TRUE(request.CanBeServedFrom(makeable)) << GetRequestDescription(&request);
            const OrderExtras extras = offer.GenerateExtras(type, request);
            for (const TeaHerbData* drink : extras.drinks) ASSERT_TRUE(progression.IsDrinkVisible(drink));
            for (const SideDishData* dish : extras.sideDishes) ASSERT_TRUE(dish->IsAvailable());
        }
    }
}

}  // namespace
}  // namespace game
