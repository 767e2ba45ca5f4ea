/*
 * Builds the small world that the station tests share, seats customers in it and sets stock. Build
 * must run first, as SetStock works on the stock manager that it spawns.
 */
#include "restaurant/stations/station_test.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/customers/customer_data.h"
#include "restaurant/kitchen/kitchen_manager.h"

namespace game {

void StationTest::Build(const Action& addStations) {
    Compose([&] {
        camera = Spawn<Camera>("Camera", {-26, 0, -10});
        camera->orthographicSize = 24;
        ledger = Spawn<EventDataManager>();
        pause = Spawn<PauseManager>();
        Spawn<KitchenManager>().allIngredients = Catalogue::Shipped().Ingredients();
        stock = Spawn<StockManager>();
        // The stations come last, when the camera and the managers already exist.
        addStations();
    });
    for (const TeaHerbData* herb : Catalogue::Shipped().Herbs()) stock->InitializeHerbStock(herb);
}

Customer& StationTest::Seat(const OrderExtras& extras) {
    const Vec3 seat(0, 3.75f, 0);
    auto& customer = Spawn<SpriteRenderer>("Customer", seat).Object().AddComponent<Customer>();
    customer.Initialize(*CustomerData::Shipped().front(), 0, seat, {}, extras);
    customer.SetNewSystemOrder(CustomerOrder(OrderRequest::CreateByTier(PlateTier::Green)));
    // A timeout here fails the test but still returns the customer.
    EXPECT_TRUE(RunUntil([&] { return customer.IsWaitingForOrder(); }));
    return customer;
}

void StationTest::SetStock(const IngredientData* ingredient, int count) {
    // Adding first ensures that there is enough to use up: from 7 to a wanted 1, the stock goes to
    // 8 and then down to 1.
    stock->AddStock(ingredient, count);
    while (stock->GetStock(ingredient) > count) stock->UseStock(ingredient);
}

}  // namespace game
