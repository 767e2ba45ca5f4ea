#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/customers/orders/order_generator.h"
#include "restaurant/customers/visit/place_setting.h"

namespace game {

class Customer;
class ServingPlate;

/// The host of the counter: answers the bell, seats customers at clean places and decides what they order.
class CustomerManager : public Component, public SceneInstance<CustomerManager> {
public:
    Template customerTemplate;
    Template orderBubbleTemplate;
    std::vector<const CustomerData*> availableCustomers;  ///< When given, these replace the day's types.
    bool testMode = false;                                ///< Takes the types in turn.
    /// On offer when the progression has none to name.
    std::vector<const SushiRecipeData*> availableRecipes;
    std::vector<const TeaHerbData*> availableDrinks;
    std::vector<const SideDishData*> availableSideDishes;
    OrderChances chances;

    int maxCustomers = 3;
    std::vector<Ref<GameObject>> seatPositions;  ///< At least `maxCustomers`.
    std::vector<Ref<GameObject>> seatPlateAnchors;
    float seatCleanCheckRadius = 6.5f;
    std::optional<ExtrasVisualConfig> extrasConfig;

    float bellCooldown = 1;
    Clip bellSound = nullptr;
    Clip customerArriveSound = nullptr;
    Event<> OnBellRang;
    Event<Customer*> OnCustomerArrived;
    Event<Customer*> OnCustomerLeftEvent;
    Event<> OnAllSeatsOccupied;

    /// In order of arrival.
    const std::vector<Ref<Customer>>& ActiveCustomers() const { return activeCustomers; }
    int ActiveCustomerCount() const { return Count(activeCustomers); }
    /// Those of them who take deliveries now.
    std::vector<Customer*> WaitingCustomers() const;

    /// The lowest seat that is free and clean, or -1.
    int GetEmptySeatIndex() const;
    bool HasEmptySeat() const { return GetEmptySeatIndex() >= 0; }
    /// No stain on its table, and no loose plate or cup near it.
    bool IsSeatClean(int seatIndex) const;
    bool HasUnoccupiedDirtySeat() const;
    static bool IsTutorialCustomerMode();

    void RingBell();
    /// The same, at the lowest free and clean seat.
    void SpawnCustomer();
    /// Seats a new customer here with an order in the request form, drawn from today's offer.
    void SpawnCustomerNewSystem(int seatIndex);
    /// None when nothing is on offer.
    std::optional<OrderRequest> GenerateContinueRequest(const Customer& customer) const;
    void OnCustomerLeft(Customer& customer);
    void OnNewDayStarted();
    void ForceEndAllCustomers();

    std::vector<const SushiRecipeData*> GetAvailableRecipes() const;
    std::vector<const TeaHerbData*> GetAvailableDrinks() const;
    std::vector<const SideDishData*> GetAvailableSideDishes() const;
    OrderGenerator TodaysOffer() const;

    /// For orders in the item-list form: each serves the first waiting customer who has the thing pending.
    bool TryDeliverToCustomer(const SushiRecipeData* recipe) const;
    bool TryDeliverDrinkToCustomer(const TeaHerbData* herb) const;
    bool TryDeliverSideDishToCustomer(const SideDishData* sideDish) const;
    /// True when someone took the plate and has nothing left on its lists.
    bool TryDeliverPlateToCustomers(ServingPlate& plate) const;

private:
    struct Visit {
        OrderRequest request;
        OrderModifiers modifiers;
        OrderExtras extras;
        std::vector<const SushiRecipeData*> guaranteedRecipes;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool IsSeatOccupied(int seatIndex) const;
    bool IsClosedByTutorial() const;
    const CustomerData& GetRandomCustomerData();
    Visit PlanVisit(const CustomerData& type, const OrderGenerator& offer);
    void ScriptTutorialVisit(Visit& visit, const OrderGenerator& offer);
    void Seat(Customer& customer, const CustomerData& type, int seatIndex, const Visit& visit);
    void PlaySound(Clip clip) const;

    std::vector<Ref<Customer>> activeCustomers;
    int testModeIndex = 0;
    float bellCooldownTimer = 0;
    bool firstCustomerSpawnedToday = false;
    bool tutorialSingleCustomer = false;  ///< Someone who came during the tutorial is still seated.
    bool tutorialFirstCustomerSpawned = false;
};

}  // namespace game
