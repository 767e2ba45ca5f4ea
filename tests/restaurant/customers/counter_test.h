/*
 * Builds the restaurant's counter, belt, ticket rail and plate stacks, and offers helpers that
 * take a customer through a visit. A test usually calls Seat, then Feed with plates made by Dish
 * or Load, and at last MoneyLeftBy, which waits for the customer to go and collects the payment.
 * The guest is fixed so that payments can be stated as exact sums.
 */
#pragma once

#include "common/core/ledger/event_data_manager.h"
#include "engine/graphics/camera.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_data.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/customers/tickets/order_ticket.h"
#include "restaurant/customers/tickets/order_ticket_manager.h"
#include "restaurant/day/money/money_drop.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/ingredients/side_dish_item.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "scenes/restaurant/belt/belt.h"
#include "scenes/restaurant/belt/plates.h"
#include "scenes/restaurant/counter/counter.h"
#include "scenes/restaurant/counter/order_displays.h"
#include "support/play_test.h"

namespace game {

/// The counter, the belt and the plate stacks as the game builds them, all in one view, with no day going on.
class CounterTest : public PlayTest {
protected:
    // The guest's lowest and highest tip are both this value, its chance is 1 and its multipliers
    // are 1, so a plain tip is exactly 40.
    static constexpr int TIP = 40;

    CounterTest() {
        Compose([this] {
            Spawn<Camera>("Camera", {0, 0, -10}).orthographicSize = 30;
            ledger = Spawn<EventDataManager>();
            Spawn<KitchenManager>();
            stock = Spawn<StockManager>();
            summary = Spawn<DaySummaryTracker>();
            BuildCounter();
            BuildTicketRail();
            BuildBelt();
            BuildPlateStacks();
        });
        // The builders hand nothing back here, so the belt and the counter are fetched through
        // Instance once Compose has run them.
        belt = ConveyorBelt::Instance();
        counter = CustomerManager::Instance();
        // Narrows the counter's choice to one guest and one recipe. The list holds the guest's
        // address, which stays valid because the guest is static. Tests that need a wider choice
        // assign these lists again.
        counter->availableCustomers = {&guest};
        counter->availableRecipes = {green};
    }

    /// Seats a customer, and waits until it has ordered.
    Ref<Customer> Seat(int seat, OrderRequest request, OrderModifiers modifiers = {}, const OrderExtras& extras = {}) {
        counter->SpawnCustomerNewSystem(seat);
        // Takes the last entry to be the new customer, so the spawn has to append to the list
        // before it returns.
        const Ref<Customer> customer = counter->ActiveCustomers().back();
        // Initialises the spawned customer again, with the fixed guest and the given extras, and
        // then sets the order. A visit therefore depends on the arguments and not on what the
        // counter picked.
        customer->Initialize(guest, seat, customer->TargetPosition(), {}, extras, MakeOrderBubble);
        customer->SetNewSystemOrder(CustomerOrder(std::move(request), modifiers));
        EXPECT_TRUE(RunUntil([&] { return customer->IsWaitingForOrder(); }));
        return customer;
    }

    static ServingPlate& Plate(PlateTier tier, Vec3 position = {-20, -5, 0}) {
        return *Instantiate(PlateTemplate(tier), position).GetComponent<ServingPlate>();
    }
    // Puts the sushi on whatever plate it is given, so a test can serve a recipe on a plate of
    // another tier, such as a purple dish on a green plate.
    static ServingPlate& Load(ServingPlate& plate, const SushiRecipeData* recipe) {
        AssembledSushi& sushi = AssembledSushi::Create(*recipe, {});
        sushi.Initialize(recipe);
        plate.PlaceProduct(sushi.Object());
        return plate;
    }
    /// On the plate of its own tier.
    static ServingPlate& Dish(const SushiRecipeData* recipe) { return Load(Plate(recipe->plateTier), recipe); }
    static ServingPlate& Dish(const SideDishData* dish) {
        ServingPlate& plate = Plate(dish->plateTier);
        plate.PlaceProduct(SideDishItem::Create(dish, {}).Object());
        return plate;
    }

    /// Hands a plate over and waits until it is eaten.
    void Feed(Ref<Customer> customer, ServingPlate& plate) {
        // ASSERT needs a function that returns void, and on failure it leaves Feed alone while the
        // test body carries on. Waiting for any state but Eating covers both a customer that
        // orders again and one that is done.
        ASSERT_TRUE(customer->TryDeliverPlate(plate));
        ASSERT_TRUE(RunUntil([&] { return customer->State() != CustomerState::Eating; }));
    }
    /// Waits until the customer has gone, and counts the money on the counter.
    int MoneyLeftBy(Ref<Customer> customer) {
        // The reference turns false when the customer is destroyed. The limit of 120 leaves room
        // for a guest that first waits out its patience of 40.
        EXPECT_TRUE(RunUntil([&] { return !customer; }, 120));
        int money = 0;
        for (MoneyDrop* drop : FindAll<MoneyDrop>()) {
            money += drop->Amount();
            // Removed at once, so that a second call in the same test doesn't count this money
            // again.
            drop->Object().DestroyNow();
        }
        return money;
    }
    // Null while the customer has no ticket, for example while its extras are still being served.
    static OrderTicket* TicketOf(Customer* customer) { return OrderTicketManager::Instance()->GetTicket(*customer); }

    // The recipes are named after the tier of their plates, for which the visits expect 100 for
    // green, 200 for red, 300 for purple and 400 for gold.
    const SushiRecipeData* green = Catalogue::Shipped().FindRecipe("Salmon Nigiri");
    const SushiRecipeData* red = Catalogue::Shipped().FindRecipe("Tuna Nigiri");
    const SushiRecipeData* purple = Catalogue::Shipped().FindRecipe("Seared Salmon");
    const SushiRecipeData* gold = Catalogue::Shipped().FindRecipe("Dragon Roll");
    const SideDishData* gyoza = Catalogue::Shipped().FindSideDish("Crispy Gyoza");
    const TeaHerbData* matcha = Catalogue::Shipped().FindHerb("matcha");
    /// Always tips the same, and wants no extras by itself.
    static inline const CustomerData guest{.prepareTime = 40,
                                           .tipChance = 1,
                                           .minTipBase = TIP,
                                           .maxTipBase = TIP,
                                           .earlyMultiplier = 1,
                                           .lateMultiplier = 1,
                                           .wasabiChance = 0,
                                           .soySauceChance = 0};

    Ref<EventDataManager> ledger;
    Ref<StockManager> stock;
    Ref<DaySummaryTracker> summary;
    Ref<ConveyorBelt> belt;
    Ref<CustomerManager> counter;
};

}  // namespace game
