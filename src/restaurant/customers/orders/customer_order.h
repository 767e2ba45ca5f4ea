#pragma once

#include "restaurant/customers/orders/checklist.h"
#include "restaurant/customers/orders/order_modifiers.h"
#include "restaurant/customers/orders/order_request.h"
#include "restaurant/customers/orders/order_step.h"

namespace game {

/// What a customer wants beside its sushi.
struct OrderExtras {
    std::vector<const TeaHerbData*> drinks;
    std::vector<const SideDishData*> sideDishes;
    bool wantsWasabi = false;
    bool wantsSoySauce = false;
};

struct DeliveryResult {
    bool success = false;
    int earnedMoney = 0;
    bool correctTier = false;
    bool willContinue = false;

    static DeliveryResult Failed() { return {}; }
};

/// All that one customer orders in one visit, in one of two forms.
///
/// In the request form the extras are served one step at a time, and then one sushi request after another.
/// In the item-list form everything is named at the outset and may be served in any order.
/// "New system" in a member's name means the request form.
class CustomerOrder {
public:
    enum class OrderPhase { WaitingForDelivery, Continuing, Completed, TimedOut };

    /// The item-list form.
    explicit CustomerOrder(const std::vector<const SushiRecipeData*>& items = {}, const OrderExtras& extras = {});
    /// The request form.
    explicit CustomerOrder(OrderRequest firstRequest, OrderModifiers orderModifiers = {},
                           const OrderExtras& extras = {});

    /// True for the request form, false for the item-list form.
    bool UseNewSystem() const { return currentRequest.has_value(); }

    const Checklist<SushiRecipeData>& Items() const { return orderedItems; }
    const Checklist<TeaHerbData>& Drinks() const { return orderedDrinks; }
    const Checklist<SideDishData>& SideDishes() const { return orderedSideDishes; }
    OrderExtras Extras() const { return {Drinks().All(), SideDishes().All(), wantsWasabi, wantsSoySauce}; }
    /// Replaces the extras, none of them served, and builds their steps.
    void SetExtras(const OrderExtras& extras);

    bool HasPendingItem(const SushiRecipeData* recipe) const { return orderedItems.IsPending(recipe); }
    bool HasPendingDrink(const TeaHerbData* herb) const { return orderedDrinks.IsPending(herb); }
    bool HasPendingSideDish(const SideDishData* sideDish) const { return orderedSideDishes.IsPending(sideDish); }
    bool WasabiPending() const { return wantsWasabi && !wasabiDelivered; }
    bool SoySaucePending() const { return wantsSoySauce && !soySauceDelivered; }
    /// Speaks of the two condiments only.
    bool AllExtrasDelivered() const { return !WasabiPending() && !SoySaucePending(); }
    /// Nothing on the lists is left. Sushi requests are not on them.
    bool IsComplete() const;
    /// The price of everything on the lists.
    int TotalPrice() const;

    /// Each is false when no such thing is pending.
    bool DeliverItem(const SushiRecipeData* recipe) { return orderedItems.Deliver(recipe); }
    bool DeliverDrink(const TeaHerbData* herb) { return orderedDrinks.Deliver(herb); }
    bool DeliverSideDish(const SideDishData* sideDish) { return orderedSideDishes.Deliver(sideDish); }
    bool DeliverSideDishByIngredient(const IngredientData* ingredient);
    bool DeliverWasabi();
    bool DeliverSoySauce();

    /// Null once the extras are served. They come as drinks, soy sauce, wasabi, side dishes.
    const OrderStep* CurrentStep() const;
    bool IsInExtrasPhase() const { return CurrentStep() != nullptr; }
    bool IsInSushiPhase() const { return !IsInExtrasPhase(); }
    /// Returns whether more steps follow.
    bool DeliverCurrentStep();

    OrderPhase CurrentPhase() const { return currentPhase; }
    /// Null in the item-list form.
    const OrderRequest* CurrentRequest() const { return currentRequest ? &*currentRequest : nullptr; }
    /// The recipe that the current request names, if it names one.
    const SushiRecipeData* RequestedRecipe() const { return currentRequest ? currentRequest->specificRecipe : nullptr; }
    const OrderModifiers& Modifiers() const { return modifiers; }
    OrderModifiers& Modifiers() { return modifiers; }
    const std::vector<OrderRequest>& DeliveredRequests() const { return deliveredRequests; }
    int TotalDeliveredCount() const { return static_cast<int>(deliveredRequests.size()); }
    int NewSystemTotalPrice() const { return modifiers.totalMoneyEarned; }
    bool IsNewSystemComplete() const { return currentPhase == OrderPhase::Completed; }
    int CalculateNewSystemTip(int baseTip) const { return modifiers.CalculateFinalTip(baseTip); }

    bool CanAcceptPlate(const SushiRecipeData* recipe, PlateTier plateTier) const;
    /// Counts a plate that the customer has decided to take, in the request form. A wrong tier ends the order.
    DeliveryResult DeliverPlateNewSystem(PlateTier plateTier, int tierPrice);
    void SetNextRequest(OrderRequest nextRequest);
    void TimeOut() { currentPhase = OrderPhase::TimedOut; }

private:
    void BuildStepQueue();

    Checklist<SushiRecipeData> orderedItems;
    Checklist<TeaHerbData> orderedDrinks;
    Checklist<SideDishData> orderedSideDishes;
    bool wantsWasabi = false;
    bool wasabiDelivered = false;
    bool wantsSoySauce = false;
    bool soySauceDelivered = false;

    OrderPhase currentPhase = OrderPhase::WaitingForDelivery;
    std::optional<OrderRequest> currentRequest;
    OrderModifiers modifiers;
    std::vector<OrderRequest> deliveredRequests;
    std::vector<OrderStep> orderSteps;
    int currentStepIndex = 0;
};

}  // namespace game
