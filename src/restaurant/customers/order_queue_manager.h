#pragma once

#include "common/core/base/singletons.h"

namespace game {

class ConveyorBelt;
class Customer;
class ServingPlate;
struct SushiRecipeData;
struct TeaHerbData;

/// A second road from the belt to the customers: first come, first served with a plate that completes their item list.
class OrderQueueManager : public Component, public SceneInstance<OrderQueueManager> {
public:
    float checkInterval = 0.1f;
    float deliveryDistance = 3;
    Ref<ConveyorBelt> conveyorBelt;  ///< The scene's belt when unset.
    Event<Customer*, ServingPlate*> OnPlateDelivered;

    void AddToQueue(Customer& customer);
    void RemoveFromQueue(Customer& customer);
    Customer* GetFirstCustomerForRecipe(const SushiRecipeData* recipe);
    Customer* GetFirstCustomerForDrink(const TeaHerbData* herb);
    static bool CanDeliverFullPlate(const ServingPlate& plate, const Customer& customer);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Customer* FirstWaiting(const std::function<bool(const Customer&)>& test);
    void CheckForDeliveries();
    void TryMatchPlateWithCustomer(ServingPlate& plate);

    std::vector<Ref<Customer>> customerQueue;
    float checkTimer = 0;
};

}  // namespace game
