/*
 * Turns a ring of the bell into a seated customer with an order, and keeps track of the seated
 * until they leave or the day ends. A ring must pass the cooldown and the tutorial's locks before
 * a free, clean seat is looked for. Spawning then picks a type, plans a visit from the day's
 * offer, lets the tutorial override parts of it and hands the result to the customer. Seating, the
 * choice of type and the deliveries all read `activeCustomers`, so a customer holds a seat and a
 * type for as long as it is listed there.
 */
#include "restaurant/customers/customer_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/core/world/reach.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "restaurant/customers/bell/seat_notification.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_data.h"
#include "restaurant/day/campaign/day_progression_data.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/side_dish_data.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

// Null without a progression manager, and also on a day that has no configuration; callers must
// expect both.
const DayProgressionData* GetCurrentDayConfig() {
    const auto* progression = ProgressionManager::Instance();
    return progression ? progression->GetCurrentDayConfig() : nullptr;
}

// Called with the extras as finally seated, so a drink or condiment that the tutorial script added
// fires its trigger too. One visit can fire all three.
void AnnounceExtrasToTutorial(const OrderExtras& extras) {
    auto* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    if (!extras.drinks.empty()) tutorial->FireTrigger(TutorialTrigger::FirstDrinkRequest);
    if (extras.wantsSoySauce) tutorial->FireTrigger(TutorialTrigger::FirstSoySauceRequest);
    if (extras.wantsWasabi) tutorial->FireTrigger(TutorialTrigger::FirstWasabiRequest);
}

}  // namespace

void CustomerManager::OnCreate() {
    if (!ClaimInstance()) SetEnabled(false);
}

void CustomerManager::OnStart() {
    if (auto* ledger = EventDataManager::Instance()) {
        // The reset hangs on the end of a day; without a ledger nothing here calls it.
        ledger->OnDayEnded.Subscribe(this, &CustomerManager::OnNewDayStarted);
    }
}

void CustomerManager::OnUpdate() {
    // May stop slightly below zero, which RingBell treats like zero.
    if (bellCooldownTimer > 0) bellCooldownTimer -= Time::Delta();
}

// Builds a fresh list, so a caller can loop over it even if a delivery changes `activeCustomers`
// meanwhile.
std::vector<Customer*> CustomerManager::WaitingCustomers() const {
    std::vector<Customer*> waiting;
    for (Customer* customer : activeCustomers) {
        if (customer && customer->IsWaitingForOrder()) waiting.push_back(customer);
    }
    return waiting;
}

bool CustomerManager::IsSeatOccupied(int seatIndex) const {
    return std::ranges::any_of(activeCustomers, [seatIndex](const Customer* customer) {
        return customer && customer->SeatIndex() == seatIndex;
    });
}

int CustomerManager::GetEmptySeatIndex() const {
    for (int seat = 0; seat < maxCustomers; ++seat) {
        // With seat 0 taken, seat 1 dirty and seat 2 free and clean, the answer is 2.
        if (!IsSeatOccupied(seat) && IsSeatClean(seat)) return seat;
    }
    return -1;
}

bool CustomerManager::HasUnoccupiedDirtySeat() const {
    for (int seat = 0; seat < maxCustomers; ++seat) {
        if (!IsSeatOccupied(seat) && !IsSeatClean(seat)) return true;
    }
    return false;
}

bool CustomerManager::IsSeatClean(int seatIndex) const {
    // With no position to measure from, the seat counts as clean.
    if (!HasIndex(seatPositions, seatIndex) || !seatPositions[seatIndex]) return true;
    // A stain settles the matter before the scene is searched for dishes; a seat without a zone
    // goes on to that search.
    if (const auto* table = TableDirtZone::GetZoneBySeat(seatIndex); table && table->HasDirt()) return false;

    const auto isNear = [&](const Component& dish) {
        return IsInReach(dish.Position(), seatPositions[seatIndex]->Position(), seatCleanCheckRadius);
    };
    // A plate locked in a stack does not count, however near it is. Cups have no such exception.
    const auto isLooseAndNear = [&](const ServingPlate& plate) { return !plate.isStackLocked && isNear(plate); };
    return !FindFirstWhere<ServingPlate>(isLooseAndNear) && !FindFirstWhere<TeaCup>(isNear);
}

bool CustomerManager::IsTutorialCustomerMode() {
    const auto* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsEnabled() && tutorial->IsTutorialCustomerMode();
}

bool CustomerManager::IsClosedByTutorial() const {
    // Two separate locks. The first holds from the scripted customer's arrival while the tutorial
    // mode lasts, unless that customer is lost. The second outlasts the mode and holds until the
    // counter is empty.
    return (tutorialFirstCustomerSpawned && IsTutorialCustomerMode()) ||
           (tutorialSingleCustomer && !activeCustomers.empty());
}

void CustomerManager::RingBell() {
    const auto* day = DayManager::Instance();
    // Returns without sound or event. A scene without a day manager leaves the bell enabled.
    if ((day && !day->IsBellEnabled()) || bellCooldownTimer > 0) return;

    // Comes before the search for a seat, because the tutorial must turn a second customer away
    // even when seats are free. Only the branch that spawns starts the cooldown, so a refused ring
    // can be repeated at once.
    if (IsClosedByTutorial()) {
        SeatNotification::ShowTutorialSingleCustomer();
        PlaySound(bellSound);
    } else if (HasEmptySeat()) {
        PlaySound(bellSound);
        bellCooldownTimer = bellCooldown;
        SpawnCustomer();
        OnBellRang.Raise();
    } else if (HasUnoccupiedDirtySeat()) {
        // Reached when no seat is both free and clean. One seat taken and two dirty gives this
        // notice; all three taken raises `OnAllSeatsOccupied` instead.
        SeatNotification::ShowDirtySeat();
        PlaySound(bellSound);
    } else {
        OnAllSeatsOccupied.Raise();
    }
}

void CustomerManager::SpawnCustomer() {
    const int seat = GetEmptySeatIndex();
    // Looks for the seat itself, since it can be called without the bell. With no seat or no
    // template it does nothing.
    if (customerTemplate && seat >= 0) SpawnCustomerNewSystem(seat);
}

void CustomerManager::SpawnCustomerNewSystem(int seatIndex) {
    const CustomerData& type = GetRandomCustomerData();
    const OrderGenerator offer = TodaysOffer();
    // Checked before anything is instantiated, so a day without recipes leaves no orderless
    // customer at the seat.
    if (offer.recipes.empty()) return Log::Warning("CustomerManager [New]: Sipariş için uygun tarif yok!");

    GameObject& object = Instantiate(customerTemplate, seatPositions.at(seatIndex)->Position());
    object.SetName(Format("Customer_{0}_New", seatIndex));
    auto* customer = object.GetComponent<Customer>();
    if (!customer) return object.Destroy();

    Visit visit = PlanVisit(type, offer);
    // Must come between planning and seating: it overwrites parts of the plan, and Seat passes the
    // plan on to the customer.
    if (IsTutorialCustomerMode()) ScriptTutorialVisit(visit, offer);
    Seat(*customer, type, seatIndex, visit);
    // Raised after Seat, so listeners find the customer initialised and listed in
    // `activeCustomers`.
    OnCustomerArrived.Raise(customer);
    PlaySound(customerArriveSound);
    AnnounceExtrasToTutorial(visit.extras);
}

const CustomerData& CustomerManager::GetRandomCustomerData() {
    const auto* progression = ProgressionManager::Instance();
    // A filled `availableCustomers` wins over the progression. It is also the pool, even when
    // empty, if there is no progression.
    const std::vector<const CustomerData*> pool =
        availableCustomers.empty() && progression ? progression->GetAvailableCustomers() : availableCustomers;
    if (pool.empty()) {
        Log::Warning("[CustomerManager] Müşteri listesi boş! Default müşteri oluşturuluyor.");
        // Static because a reference to it is returned and must outlive the call.
        static const CustomerData anybody;
        return anybody;
    }

    std::vector<const CustomerData*> candidates = pool;
    for (const Customer* seated : activeCustomers) {
        // Types already at the counter drop out: from A, B and C with A seated, the choice is
        // between B and C.
        if (seated) std::erase(candidates, seated->Data());
    }
    if (candidates.empty()) {
        Log::Warning("[CustomerManager] Tüm müşteri tipleri aktif! Tekrara izin veriliyor.");
        // Guarantees at least one candidate, which the random pick and the modulo below both need.
        candidates = pool;
    }
    if (!testMode) return *Random::Pick(candidates);
    // The list shrinks as types are seated, so the stored index can lie past its end. A stored 2
    // with two candidates wraps to 0, and 1 is stored for the next call.
    const int index = testModeIndex % Count(candidates);
    testModeIndex = (index + 1) % Count(candidates);
    return *candidates[index];
}

/// The day's first customer asks for what the day has just unlocked, so that the player gets to make it.
CustomerManager::Visit CustomerManager::PlanVisit(const CustomerData& type, const OrderGenerator& offer) {
    Visit visit;
    const auto* progression = ProgressionManager::Instance();
    // The exchange stands first so that the flag goes up even without a progression. The day's
    // first plan uses up the guarantee, and later ones get an empty list.
    if (!std::exchange(firstCustomerSpawnedToday, true) && progression) {
        visit.guaranteedRecipes = progression->GetGuaranteedRecipes();
    }
    const bool isShowcase = !visit.guaranteedRecipes.empty();

    // Only the first guaranteed recipe becomes the opening request; Seat gives the customer the
    // whole list as its queue.
    visit.request = isShowcase ? OrderRequest::CreateSpecific(visit.guaranteedRecipes.front(), offer.RollDrink(type))
                               : offer.GenerateOrderRequest(type);
    visit.modifiers = offer.GenerateOrderModifiers();
    // Two or more guaranteed recipes force a continuation, as the opening request covers just one.
    // With fewer, the generated value stands.
    visit.modifiers.hasContinue |= visit.guaranteedRecipes.size() > 1;
    visit.extras = offer.GenerateExtras(type, visit.request);
    // `progression` cannot be null here, because a showcase exists only if it supplied recipes.
    // Its side dishes replace the generated ones rather than joining them.
    if (isShowcase && !progression->GetGuaranteedSideDishes().empty()) {
        visit.extras.sideDishes = progression->GetGuaranteedSideDishes();
    }
    return visit;
}

/// The tutorial teaches tea, soy sauce and wasabi on this one customer, who then has exactly one sushi.
void CustomerManager::ScriptTutorialVisit(Visit& visit, const OrderGenerator& offer) {
    // Replaces the planned modifiers whole, a forced continuation included. OnCustomerLeft lowers
    // the flag after a loss, so the next attempt gets the simple order again.
    if (!std::exchange(tutorialFirstCustomerSpawned, true)) visit.modifiers = OrderModifiers::CreateSimple();
    // A drink that was already planned stays; one is picked only when there is none and the offer
    // has some.
    if (visit.extras.drinks.empty() && !offer.drinks.empty()) visit.extras.drinks = {Random::Pick(offer.drinks)};
    visit.extras.wantsWasabi = visit.extras.wantsSoySauce = true;
    tutorialSingleCustomer = true;
}

void CustomerManager::Seat(Customer& customer, const CustomerData& type, int seatIndex, const Visit& visit) {
    if (extrasConfig) customer.extrasConfig = *extrasConfig;
    // The extras reach the customer through this call; the order built on the next line gets just
    // the request and modifiers.
    customer.Initialize(type, seatIndex, customer.Position(), {}, visit.extras, orderBubbleTemplate);
    customer.SetNewSystemOrder(CustomerOrder(visit.request, visit.modifiers));
    customer.SetGuaranteedRecipeQueue(visit.guaranteedRecipes);
    // From here on the seat counts as occupied and the type as taken.
    activeCustomers.push_back(customer);
    Log::Info("[CustomerManager] {0} | {1} | premium: {2} | continue: {3} | guaranteed: {4}", type.customerName,
              GetRequestDescription(&visit.request), visit.modifiers.isPremium, visit.modifiers.hasContinue,
              visit.guaranteedRecipes.size());
}

std::optional<OrderRequest> CustomerManager::GenerateContinueRequest(const Customer& customer) const {
    // Draws on the offer as it stands now, not as it was on arrival. The customer must already
    // have its data and an order.
    const OrderGenerator offer = TodaysOffer();
    if (offer.recipes.empty()) return std::nullopt;
    return offer.GenerateContinueRequest(*customer.Data(), customer.Order().Modifiers().isPremium);
}

void CustomerManager::OnCustomerLeft(Customer& customer) {
    // Read before the event is raised, since a listener could change the customer's state or the
    // tutorial's mode.
    const bool isTutorialLoss = customer.State() == CustomerState::Disappointed && IsTutorialCustomerMode();
    // Erased before the event, so listeners already find the seat unoccupied.
    std::erase(activeCustomers, &customer);
    OnCustomerLeftEvent.Raise(&customer);
    if (!activeCustomers.empty()) return;

    tutorialSingleCustomer = false;
    if (!isTutorialLoss) return;
    // Reopens the bell for another try. The tutorial manager needs no null check, as a tutorial
    // loss was established through it.
    tutorialFirstCustomerSpawned = false;
    TutorialManager::Instance()->HandleTutorialCustomerLost();
    Log::Info("[CustomerManager] Tutorial customer left disappointed; retry gate reset.");
}

void CustomerManager::OnNewDayStarted() {
    // Empties the member first, so nothing that runs during destruction can change the vector
    // under this loop.
    for (const Customer* customer : std::exchange(activeCustomers, {})) {
        if (customer) customer->Object().Destroy();
    }
    firstCustomerSpawnedToday = false;
}

void CustomerManager::ForceEndAllCustomers() {
    // Loops over a copy, because OnCustomerLeft erases from `activeCustomers` and would upset the
    // iteration if a dismissal led there.
    for (Customer* customer : std::vector(activeCustomers)) {
        if (customer) customer->ForceDismiss();
    }
}

std::vector<const SushiRecipeData*> CustomerManager::GetAvailableRecipes() const {
    const auto* progression = ProgressionManager::Instance();
    // An empty answer from the progression stands, unlike for drinks, and then nobody is spawned.
    return progression ? progression->GetAvailableRecipes() : availableRecipes;
}

std::vector<const TeaHerbData*> CustomerManager::GetAvailableDrinks() const {
    const auto* progression = ProgressionManager::Instance();
    if (!progression) return availableDrinks;
    const std::vector<const TeaHerbData*> drinks = progression->GetAvailableDrinks();
    return drinks.empty() ? availableDrinks : drinks;
}

std::vector<const SideDishData*> CustomerManager::GetAvailableSideDishes() const {
    const auto* progression = ProgressionManager::Instance();
    if (!progression) return availableSideDishes;
    const DayProgressionData* day = progression->GetCurrentDayConfig();
    if (!day || day->availableSideDishes.empty()) return progression->GetAvailableSideDishes();
    // The day's own list is filtered by season and unlocked tools; a dish that needs no tool
    // passes on season alone. If nothing passes, the result is empty, with no fallback.
    return Filter(day->availableSideDishes, [progression](const SideDishData* dish) {
        return dish && dish->IsAvailableInCurrentSeason() &&
               (!dish->requiredTool || progression->IsToolUnlocked(dish->requiredTool));
    });
}

OrderGenerator CustomerManager::TodaysOffer() const {
    return {chances, GetAvailableRecipes(), GetAvailableDrinks(), GetAvailableSideDishes(), GetCurrentDayConfig()};
}

bool CustomerManager::TryDeliverToCustomer(const SushiRecipeData* recipe) const {
    // Stops at the first customer who accepts, so one item never serves two.
    return std::ranges::any_of(WaitingCustomers(), [recipe](Customer* each) { return each->DeliverItem(recipe); });
}

bool CustomerManager::TryDeliverDrinkToCustomer(const TeaHerbData* herb) const {
    return std::ranges::any_of(WaitingCustomers(), [herb](Customer* each) { return each->DeliverDrink(herb); });
}

bool CustomerManager::TryDeliverSideDishToCustomer(const SideDishData* sideDish) const {
    return std::ranges::any_of(WaitingCustomers(), [=](Customer* each) { return each->DeliverSideDish(sideDish); });
}

bool CustomerManager::TryDeliverPlateToCustomers(ServingPlate& plate) const {
    for (Customer* customer : WaitingCustomers()) {
        // False can also mean that the plate was taken but the order still has something open, so
        // it does not prove a refusal.
        if (customer->TryDeliverPlate(plate)) return customer->Order().IsComplete();
    }
    return false;
}

void CustomerManager::PlaySound(Clip clip) const {
    PlaySfx(GetComponent<AudioSource>(), clip);
}

}  // namespace game
