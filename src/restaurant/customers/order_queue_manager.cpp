/*
 * Checks the belt at intervals and gives each clean plate to the first queued customer who is near
 * enough and whose open recipes and drinks it completes. Customers must be added to the queue to
 * be considered, and each search prunes those who no longer wait. The match is a trial on copies;
 * the customer's own TryDeliverPlate then decides, and only after it agrees does the plate leave
 * the belt.
 */
#include "restaurant/customers/order_queue_manager.h"

#include "restaurant/customers/customer.h"
#include "restaurant/day/seasons/winter_mechanic.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

bool CanOverlookCondiments(const CustomerOrder& order) {
    // Counts 0 to 2 condiments still open. With any open, the winter mechanic must be able to
    // cover that number.
    const int missing = order.WasabiPending() + order.SoySaucePending();
    const auto* winter = WinterMechanic::Instance();
    return missing == 0 || (winter && winter->CanAutoCorrectMistakes(missing));
}

}  // namespace

void OrderQueueManager::OnCreate() {
    if (!ClaimInstance()) SetEnabled(false);
}

void OrderQueueManager::OnStart() {
    if (!conveyorBelt) conveyorBelt = ConveyorBelt::Instance();
}

void OrderQueueManager::OnUpdate() {
    checkTimer += Time::Delta();
    if (checkTimer < checkInterval) return;
    checkTimer = 0;
    CheckForDeliveries();
}

void OrderQueueManager::AddToQueue(Customer& customer) {
    AddUnique(customerQueue, &customer);
}

void OrderQueueManager::RemoveFromQueue(Customer& customer) {
    std::erase(customerQueue, &customer);
}

Customer* OrderQueueManager::GetFirstCustomerForRecipe(const SushiRecipeData* recipe) {
    return FirstWaiting([recipe](const Customer& each) { return recipe && each.Order().HasPendingItem(recipe); });
}

Customer* OrderQueueManager::GetFirstCustomerForDrink(const TeaHerbData* herb) {
    return FirstWaiting([herb](const Customer& each) { return herb && each.Order().HasPendingDrink(herb); });
}

Customer* OrderQueueManager::FirstWaiting(const std::function<bool(const Customer&)>& test) {
    // Pruning first lets the tests dereference every entry. Someone dropped here has to be added
    // again to be served from this queue.
    std::erase_if(customerQueue, [](const Customer* customer) { return !customer || !customer->IsWaitingForOrder(); });
    const auto first = std::ranges::find_if(customerQueue, [&test](const Customer* each) { return test(*each); });
    return first == customerQueue.end() ? nullptr : first->Get();
}

bool OrderQueueManager::CanDeliverFullPlate(const ServingPlate& plate, const Customer& customer) {
    const CustomerOrder& order = customer.Order();
    if (!plate.HasProducts() || !CanOverlookCondiments(order)) return false;
    // Copies, so ticking things off in this trial leaves the real order untouched.
    Checklist<SushiRecipeData> recipes = order.Items();
    Checklist<TeaHerbData> drinks = order.Drinks();
    const SushiRecipeData* recipe = plate.Sushi() ? plate.Sushi()->RecipeData() : nullptr;
    if (recipe && !recipes.Deliver(recipe)) return false;
    const auto* cup = plate.Product()->GetComponent<TeaCup>();
    // A cup that is not ready or has no herb is ignored rather than refused, but then an open
    // drink keeps the check below from passing.
    if (cup && cup->IsReady() && cup->CurrentHerb() && !drinks.Deliver(cup->CurrentHerb())) return false;
    // One plate must finish both lists: two open recipes and one sushi on the plate is no match.
    return recipes.IsDone() && drinks.IsDone();
}

void OrderQueueManager::CheckForDeliveries() {
    if (!conveyorBelt) return;
    // A copy of the list, because a delivery takes its plate off the belt during the loop.
    for (ServingPlate* plate : std::vector(conveyorBelt->Plates())) {
        if (plate && !plate->IsDirtyDish()) TryMatchPlateWithCustomer(*plate);
    }
}

void OrderQueueManager::TryMatchPlateWithCustomer(ServingPlate& plate) {
    Customer* customer = FirstWaiting([&](const Customer& each) {
        return Distance(each.Position(), plate.Position()) <= deliveryDistance && CanDeliverFullPlate(plate, each);
    });
    if (!customer || !customer->TryDeliverPlate(plate)) return;
    conveyorBelt->RemovePlateFromBelt(plate);
    // Side dishes are not part of the match, so the order can still be open here; that customer
    // keeps its place.
    if (customer->Order().IsComplete()) RemoveFromQueue(*customer);
    OnPlateDelivered.Raise(customer, &plate);
}

}  // namespace game
