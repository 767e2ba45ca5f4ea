#pragma once

#include "common/core/ledger/event_data_manager.h"
#include "engine/graphics/camera.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/customers/customer.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "scenes/restaurant/stations/stations.h"
#include "support/interface_test.h"

namespace game {

/// Stations as the game builds them, with stock and money but no progression, so that every tool is owned.
/// One camera sees the kitchen and the counter at once.
class StationTest : public InterfaceTest {
protected:
    void Build(const Action& addStations);

    template <class T>
    static T& The() {
        return *Ref(FindFirst<T>());
    }
    static const IngredientData* Ingredient(std::string_view name) { return Catalogue::Shipped().FindIngredient(name); }
    static const TeaHerbData* Herb(std::string_view id) { return Catalogue::Shipped().FindHerb(id); }

    /// A customer at the middle seat who waits for these extras.
    Customer& Seat(const OrderExtras& extras);
    void SetStock(const IngredientData* ingredient, int count);

    Vec2 OnScreen(Vec3 point) const { return camera->WorldToScreen(Vec2(point)); }
    Vec2 OnScreen(const Component& thing) const { return OnScreen(thing.Position()); }
    void Use(const Component& thing) { Click(OnScreen(thing)); }
    void Carry(const Component& thing, const auto& target) { Drag(OnScreen(thing), OnScreen(target)); }

    Ref<Camera> camera;
    Ref<StockManager> stock;
    Ref<EventDataManager> ledger;
    Ref<PauseManager> pause;
};

}  // namespace game
