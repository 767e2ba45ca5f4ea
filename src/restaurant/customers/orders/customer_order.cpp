/*
 * Keeps the state of one customer's order, either as a list of items or as a request that further
 * requests can follow. Both forms share the extras, held in checklists and delivery flags. In the
 * request form the extras also become a queue of steps, and DeliverCurrentStep ticks off the
 * matching entry as it advances. Plates for requests move the phase from waiting to continuing or
 * completed, and SetNextRequest sets it back to waiting.
 */
#include "restaurant/customers/orders/customer_order.h"

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/side_dish_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"
#include "restaurant/kitchen/records/tea_herb_data.h"

namespace game {
namespace {

constexpr int WASABI_PRICE = 2;
constexpr int SOY_SAUCE_PRICE = 1;

}  // namespace

CustomerOrder::CustomerOrder(const std::vector<const SushiRecipeData*>& items, const OrderExtras& extras)
    : orderedItems(items) {
    SetExtras(extras);
}

CustomerOrder::CustomerOrder(OrderRequest firstRequest, OrderModifiers orderModifiers, const OrderExtras& extras)
    : currentRequest(std::move(firstRequest)), modifiers(orderModifiers) {
    // The opening request counts as placed; SetNextRequest adds one for each that follows.
    modifiers.totalOrdersPlaced = 1;
    SetExtras(extras);
}

void CustomerOrder::SetExtras(const OrderExtras& extras) {
    orderedDrinks = Checklist(extras.drinks);
    orderedSideDishes = Checklist(extras.sideDishes);
    wantsWasabi = extras.wantsWasabi;
    wantsSoySauce = extras.wantsSoySauce;
    // New extras start undelivered, so calling this midway discards what was already served.
    wasabiDelivered = soySauceDelivered = false;
    if (UseNewSystem()) BuildStepQueue();
}

void CustomerOrder::BuildStepQueue() {
    // Fixes the order of serving: drinks, soy sauce, wasabi, side dishes. Null records get no
    // step, so a queue can be shorter than its lists.
    orderSteps.clear();
    currentStepIndex = 0;
    for (const TeaHerbData* drink : orderedDrinks.All()) {
        if (drink) orderSteps.push_back({.stepType = OrderStepType::Drink, .drinkData = drink});
    }
    if (wantsSoySauce) orderSteps.push_back({OrderStepType::SoySauce});
    if (wantsWasabi) orderSteps.push_back({OrderStepType::Wasabi});
    for (const SideDishData* sideDish : orderedSideDishes.All()) {
        if (sideDish) orderSteps.push_back({.stepType = OrderStepType::SideDish, .sideDishData = sideDish});
    }
    Log::Info("[Order] {0} steps | drinks: {1} | soy sauce: {2} | wasabi: {3} | side dishes: {4}", orderSteps.size(),
              orderedDrinks.Total(), wantsSoySauce, wantsWasabi, orderedSideDishes.Total());
}

bool CustomerOrder::IsComplete() const {
    // Looks at the lists and condiments alone; how far a request has come is told by
    // `currentPhase`.
    return orderedItems.IsDone() && orderedDrinks.IsDone() && orderedSideDishes.IsDone() && AllExtrasDelivered();
}

int CustomerOrder::TotalPrice() const {
    // Prices what was ordered, served or not. A recipe at 10 with both condiments comes to 13.
    return orderedItems.TotalPrice() + orderedDrinks.TotalPrice() + orderedSideDishes.TotalPrice() +
           (wantsWasabi ? WASABI_PRICE : 0) + (wantsSoySauce ? SOY_SAUCE_PRICE : 0);
}

bool CustomerOrder::DeliverSideDishByIngredient(const IngredientData* ingredient) {
    return orderedSideDishes.DeliverWhere(
        [ingredient](const SideDishData* sideDish) { return sideDish && sideDish->sourceIngredient == ingredient; });
}

bool CustomerOrder::DeliverWasabi() {
    // True just once: the exchange sets the flag, and a second delivery finds it set.
    return wantsWasabi && !std::exchange(wasabiDelivered, true);
}

bool CustomerOrder::DeliverSoySauce() {
    return wantsSoySauce && !std::exchange(soySauceDelivered, true);
}

const OrderStep* CustomerOrder::CurrentStep() const {
    return HasIndex(orderSteps, currentStepIndex) ? &orderSteps[currentStepIndex] : nullptr;
}

bool CustomerOrder::DeliverCurrentStep() {
    const OrderStep* step = CurrentStep();
    if (!step) return false;
    switch (step->stepType) {
        case OrderStepType::SoySauce: DeliverSoySauce(); break;
        case OrderStepType::Wasabi: DeliverWasabi(); break;
        case OrderStepType::Drink: DeliverDrink(step->drinkData); break;
        case OrderStepType::SideDish: DeliverSideDish(step->sideDishData); break;
        // BuildStepQueue adds no step of this type; sushi is served as a plate.
        case OrderStepType::Sushi: break;
    }
    // Advances whatever the delivery above returned, so an extra ticked off earlier cannot block
    // the queue. `step` still points to the served entry, as only the index moves.
    ++currentStepIndex;
    Log::Info("[Order] {0} served; next: {1}", step->stepType,
              IsInExtrasPhase() ? CurrentStep()->stepType : OrderStepType::Sushi);
    return IsInExtrasPhase();
}

bool CustomerOrder::CanAcceptPlate(const SushiRecipeData* recipe, PlateTier plateTier) const {
    // A test without side effects: the phase must be waiting, and recipe and tier must match
    // without a single mistake.
    return recipe && currentRequest && currentPhase == OrderPhase::WaitingForDelivery &&
           currentRequest->CountMistakes(*recipe, plateTier) == 0;
}

DeliveryResult CustomerOrder::DeliverPlateNewSystem(PlateTier plateTier, int tierPrice) {
    if (!currentRequest) return DeliveryResult::Failed();
    // Judges the tier only; the recipe is CanAcceptPlate's concern. A wrong tier still counts as
    // delivered, but it rules out a continuation.
    const bool correctTier = currentRequest->IsExactTierMatch(plateTier);
    deliveredRequests.push_back(*currentRequest);
    modifiers.OnOrderDelivered(tierPrice, correctTier);
    // Asked after OnOrderDelivered, so the decision takes this delivery into account.
    const bool willContinue = correctTier && modifiers.ShouldContinue();
    currentPhase = willContinue ? OrderPhase::Continuing : OrderPhase::Completed;
    return {true, tierPrice, correctTier, willContinue};
}

void CustomerOrder::SetNextRequest(OrderRequest nextRequest) {
    if (!UseNewSystem()) return;
    currentRequest = std::move(nextRequest);
    currentPhase = OrderPhase::WaitingForDelivery;
    ++modifiers.totalOrdersPlaced;
}

}  // namespace game
