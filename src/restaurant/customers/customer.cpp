/*
 * Runs one guest's visit as a state machine. Initialize stores the order and starts the Arrive
 * routine, which creates the bubble and begins the first wait. From then on OnUpdate drains either
 * the patience or the eating timer, deliveries lead from waiting to eating, and FinishEating
 * chooses between another wait and the departure. Plates gather on the bill along the way: an
 * order in the request form is settled on leaving, one in the item-list form on completion, and
 * hasPaid keeps the two from adding up.
 */
#include "restaurant/customers/customer.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/customers/bubble/order_bubble.h"
#include "restaurant/customers/customer_data.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/customers/order_queue_manager.h"
#include "restaurant/customers/tickets/order_ticket.h"
#include "restaurant/customers/tickets/order_ticket_manager.h"
#include "restaurant/customers/visit/sushi_verdict.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/seasons/summer_mechanic.h"
#include "restaurant/day/seasons/winter_mechanic.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/tea_herb_data.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

/// The share of its patience that a customer has for each wait after the first.
constexpr float LATER_PATIENCE = 0.7f;
/// The shares of a plate's eating time between which the tea is drunk.
constexpr float EARLIEST_SIP = 0.2f;
constexpr float LATEST_SIP = 0.7f;
constexpr float ARRIVAL_OVERSHOOT = 0.4f;
const Vec3 DEFAULT_BUBBLE_OFFSET{0, 2, 0};

// Null when there is no manager or the seat number lies outside its list.
GameObject* PlateAnchorOf(int seat) {
    const auto* counter = CustomerManager::Instance();
    return counter && HasIndex(counter->seatPlateAnchors, seat) ? counter->seatPlateAnchors[seat].Get() : nullptr;
}

/// Empty when the customer would take that tea now.
std::string WhyDrinkIsRefused(const Customer& customer, const TeaHerbData* herb) {
    const OrderStep* step = customer.Order().CurrentStep();
    if (!customer.IsWaitingForOrder()) return Format("state={0} (WaitingForOrder değil)", customer.State());
    if (!customer.Order().UseNewSystem()) return "order null veya eski sistem";
    if (!step) return "extras aşamasında değil (sushi aşamasında?)";
    if (step->stepType != OrderStepType::Drink) return Format("mevcut adım Drink değil, adım: {0}", step->stepType);
    if (step->drinkData == herb) return "";
    return Format("herb eşleşmedi. Beklenen: {0} Gelen: {1}", step->drinkData->herbName, herb ? herb->herbName : "");
}

// Takes its arguments by value, since the coroutine may still be running after the caller's own
// variables are gone.
Routine Fly(Ref<GameObject> item, Vec3 target, float duration, GlideStyle style, Action onComplete) {
    co_await Glide(item, target, duration, style);
    if (onComplete) onComplete();
}

}  // namespace

// The seat position, the data and the template must be stored before Arrive starts, because the
// routine goes on reading them after this call has returned.
void Customer::Initialize(const CustomerData& data, int seat, Vec3 seatPos,
                          const std::vector<const SushiRecipeData*>& orderItems, const OrderExtras& extras,
                          Template orderBubbleTemplate) {
    customerData = &data;
    seatIndex = seat;
    targetPosition = seatPos + Vec3(0, data.yPositionOffset, 0);
    bubbleTemplate = std::move(orderBubbleTemplate);
    currentOrder = CustomerOrder(orderItems, extras);
    meal.LayTable(seatPos, PlateAnchorOf(seat));
    eatingPieTimer = PieTimer::Create(Object(), "EatingPieTimer", pieTimerOffset, pieTimerStyle);
    Dress();
    RestartRoutine(slide, Arrive());
}

void Customer::Dress() {
    if (!spriteRenderer) spriteRenderer = Object().GetComponentInChildren<SpriteRenderer>();
    if (!spriteRenderer) return Log::Error("[Customer] The body renderer of {0} was not found", Name());
    spriteRenderer->sortingOrder = 0;
    if (customerData->customerSprite) spriteRenderer->sprite = customerData->customerSprite;
    spriteRenderer->SetColor(customerData->customerColor);
    const Vec2 scale = customerData->spriteScale;
    // A scale of zero would make the body vanish, so it counts as unset; the renderer then keeps
    // the size it has.
    if (scale != Vec2(1) && scale != Vec2(0)) spriteRenderer->Object().SetLocalScale({scale, 1});
}

void Customer::SetNewSystemOrder(CustomerOrder newOrder) {
    // The extras have to be carried over before the assignment below overwrites the order that
    // holds them. Before arrival there is no bubble to refresh yet; it is filled when the first
    // wait begins.
    newOrder.SetExtras(currentOrder.Extras());
    currentOrder = std::move(newOrder);
    if (orderBubble) orderBubble->RefreshItems();
}

void Customer::SetGuaranteedRecipeQueue(const std::vector<const SushiRecipeData*>& recipes) {
    guaranteedRecipeQueue.assign(recipes.begin(), recipes.end());
    // A list of A, B, C leaves B and C still to come. Popping an empty deque is undefined
    // behaviour, hence the check.
    if (!recipes.empty()) guaranteedRecipeQueue.pop_front();
}

void Customer::SetRushOrder(bool isRush, float zonePercent, int bonusAmount) {
    isRushOrder = rushBonusAvailable = isRush;
    rushZonePercent = zonePercent;
    rushBonusAmount = bonusAmount;
}

float Customer::MaxTime() const {
    return customerData ? customerData->prepareTime : 0;
}

// The remaining states need no work per frame; the slide routine carries them.
void Customer::OnUpdate() {
    if (IsWaitingForOrder() || currentState == CustomerState::WaitingForAccept) {
        UpdateWaiting();
    } else if (currentState == CustomerState::Eating) {
        UpdateEating();
    }
}

Routine Customer::Arrive() {
    co_await Animate(slideAnimationDuration, Ease::Linear, [this](float t) {
        // OutBack passes 1 before it ends, which turns this negative: with a distance of 2 the
        // guest starts 2 units under its place, rises slightly above it and settles back.
        const float below = slideDistance * (1 - Eased(Ease::OutBack, t, ARRIVAL_OVERSHOOT));
        SetPosition(targetPosition - Vec3(0, below, 0));
    });
    CreateBubble();
    EnterWaitingForOrder();
    OnArrived.Raise();
}

void Customer::CreateBubble() {
    GameObject& object = bubbleTemplate ? Instantiate(bubbleTemplate, &Object()) : Object().AddChild("OrderBubble");
    object.SetPosition(bubbleAnchor ? bubbleAnchor->Position() : Position() + DEFAULT_BUBBLE_OFFSET);
    orderBubble = object.GetOrAddComponent<OrderBubble>();
    orderBubble->Initialize(*this);
}

// Patience goes on draining while the answer is pending, and running out ends the visit just as it
// does in the ordinary wait.
void Customer::AwaitAcceptance() {
    if (!IsWaitingForOrder()) return;
    currentState = CustomerState::WaitingForAccept;
    orderBubble->ShowAcceptButtons(true);
}

// Takes the same way in as the arrival, so the patience starts again from its full length.
void Customer::AcceptOrder() {
    if (currentState == CustomerState::WaitingForAccept) EnterWaitingForOrder();
}

void Customer::RejectOrder() {
    if (currentState != CustomerState::WaitingForAccept) return;
    OnOrderRejected.Raise();
    EnterDisappointed();
}

void Customer::EnterWaitingForOrder() {
    WaitFor(MaxTime());
    if (auto* queue = OrderQueueManager::Instance()) queue->AddToQueue(*this);
    OpenTicketWhenDue();
    if (auto* summary = DaySummaryTracker::Instance()) summary->RecordNewOrder();
    OnOrderAccepted.Raise();
}

// Shared by the first wait and the later ones. Those after a meal call it directly, so the guest
// is not queued, recorded or announced as accepted again.
void Customer::WaitFor(float patience) {
    currentState = CustomerState::WaitingForOrder;
    stateTimer = patience;
    SetActive(orderBubble, true);
    orderBubble->RefreshItems();
    orderBubble->ShowAcceptButtons(false);
    orderBubble->ShowOrderContent(true);
    orderBubble->ShowTimeBar(true);
    orderBubble->UpdateDisplay();
}

// Creates nothing while extras are still owed. It is tried on entering the wait and again after
// each step, so the ticket comes with the last extra.
void Customer::OpenTicketWhenDue() {
    auto* tickets = OrderTicketManager::Instance();
    if (tickets && currentOrder.IsInSushiPhase()) tickets->CreateTicket(*this);
}

void Customer::UpdateWaiting() {
    const auto* tutorial = TutorialManager::Instance();
    // Returns before any time is taken off, so a tutorial pause freezes patience and rush bonus
    // alike while the bubble stays current.
    if (tutorial && tutorial->ShouldPauseCustomerPatience()) return orderBubble->UpdateDisplay();

    stateTimer -= Time::Delta();
    orderBubble->UpdateDisplay();
    // With a zone of 0.4 and 40 seconds of patience, the bonus is lost once 24 seconds or less
    // remain. Clearing the flag makes the report happen once, and keeps the bonus lost when a
    // later wait starts at 0.7, back inside the zone.
    if (isRushOrder && rushBonusAvailable && IsWaitingForOrder() && !IsInRushZone()) {
        rushBonusAvailable = false;
        if (auto* summer = SummerMechanic::Instance()) summer->ReportRushBonusMissed(this);
    }
    if (stateTimer <= 0) {
        // The order is marked first and the event raised last, so listeners to OnTimeUp find the
        // guest already disappointed.
        currentOrder.TimeOut();
        EnterDisappointed();
        OnTimeUp.Raise();
    }
}

bool Customer::TryDeliverPlate(ServingPlate& plate) {
    if (!IsWaitingForOrder() || !currentOrder.UseNewSystem()) return false;
    return currentOrder.IsInExtrasPhase() ? TryTakeSideDish(plate) : TryTakeSushi(plate);
}

// Relies on the caller having found the order in its extras phase, which is what gives it a
// current step. Both refusals come before anything is changed.
bool Customer::TryTakeSideDish(ServingPlate& plate) {
    const OrderStep& step = *currentOrder.CurrentStep();
    if (step.stepType != OrderStepType::SideDish) {
        Log::Info("[Customer New] {0} plate ile teslim edilemez, doğrudan müşteriye sürükleyin.", step.stepType);
        return false;
    }
    if (!plate.HasSideDish(step.sideDishData)) {
        Log::Info("[Customer New] Extras eşleşme başarısız: beklenen {0}", step.stepType);
        return false;
    }
    AdvanceStep();
    // NextStep brings the guest back to the rest of the same order, without asking for a new
    // request.
    Eat(&plate, AfterEating::NextStep);
    return true;
}

bool Customer::TryTakeSushi(ServingPlate& plate) {
    // No value means the plate is refused, with order and bill untouched. A number is the count of
    // mistakes forgiven, and anything above zero is charged to the winter mechanic once the plate
    // has been delivered.
    const std::optional<int> forgiven = JudgeSushi(currentOrder, plate);
    if (!forgiven) return false;
    const DeliveryResult result =
        currentOrder.DeliverPlateNewSystem(plate.plateTier, bill.GetTierPrice(plate.plateTier));
    if (*forgiven > 0) WinterMechanic::Instance()->TryUseForMistakes(*forgiven);

    // Recipes still queued keep the guest seated even if the order itself would end here, but a
    // stopped day timer overrules both.
    bool willContinue = HasPendingGuaranteedRecipe() || result.willContinue;
    if (const auto* day = DayManager::Instance(); day && day->IsTimerStopped()) {
        Log::Info("[Customer New] Gun bitti — continue iptal edildi");
        willContinue = false;
    }
    // Tip and rush bonus are fixed with the last plate, while stateTimer still holds the patience
    // left at delivery. They wait on the bill until SettleBill adds them.
    if (!willContinue) {
        const int tip = RollTip();
        bill.SetExtras(tip, ClaimRushBonus());
    }
    Eat(&plate, willContinue ? AfterEating::NextRequest : AfterEating::Leave);
    return true;
}

bool Customer::WantsDirectExtra(OrderStepType type) const {
    const OrderStep* step = currentOrder.CurrentStep();
    return IsWaitingForOrder() && step && step->stepType == type;
}

bool Customer::WantsDrink(const TeaHerbData* herb) const {
    // The first test also guarantees a current step, so the pointer can be followed. Herbs are
    // compared by address, so it must be the very same record.
    return WantsDirectExtra(OrderStepType::Drink) && currentOrder.CurrentStep()->drinkData == herb;
}

// The guest does not eat for this: it stays in the wait, with its patience running on, and moves
// to the next step at once.
bool Customer::TryDeliverDirectExtra(OrderStepType expectedType) {
    if (!WantsDirectExtra(expectedType)) return false;
    setting.AddVisual(expectedType);
    Log::Info("[Customer] Direct extras teslim: {0}", expectedType);
    AdvanceStep();
    return true;
}

bool Customer::TryDeliverDirectDrink(const TeaHerbData* herb, TeaCup* deliveredCup) {
    if (!WantsDrink(herb)) {
        Log::Info("[Customer] DirectDrink FAIL: {0}", WhyDrinkIsRefused(*this, herb));
        return false;
    }
    if (deliveredCup) setting.PlaceCup(*deliveredCup);
    Log::Info("[Customer] Direct drink teslim: {0}", herb->herbName);
    AdvanceStep();
    return true;
}

// The order must move on first, since the bubble and the ticket are brought up to date from it.
void Customer::AdvanceStep() {
    currentOrder.DeliverCurrentStep();
    orderBubble->RefreshItems();
    OpenTicketWhenDue();
}

// The zone moves with the guest's present position, and depth is ignored.
bool Customer::IsInDeliveryZone(Vec3 worldPos) const {
    return Rect::Around(Vec2(Position()) + deliveryZoneOffset, deliveryZoneSize).Contains(Vec2(worldPos));
}

// A hidden bubble does not count, so this is false while the guest eats.
bool Customer::IsNearOrderBubble(Vec3 worldPos, float radius) const {
    return orderBubble && orderBubble->Object().IsActive() &&
           PlanarDistance(worldPos, orderBubble->Position()) < radius;
}

// The offset is added once, at the call, so the item does not follow a guest that moves
// afterwards.
void Customer::AnimateDeliveryToSelf(GameObject* item, Vec3 targetLocalOffset, float targetScale, Action onComplete) {
    AnimateDeliveryToPosition(item, Position() + targetLocalOffset, targetScale, std::move(onComplete));
}

void Customer::AnimateDeliveryToPosition(GameObject* item, Vec3 worldTarget, float targetScale, Action onComplete) {
    const GlideStyle style{.ease = deliveryAnimCurve, .scale = Vec3(targetScale)};
    StartRoutine(Fly(item, worldTarget, deliveryAnimDuration, style, std::move(onComplete)));
}

// The order of the tests matters: the item is ticked off only while waiting, and the completion
// check runs only if the order took it.
bool Customer::DeliverItem(const SushiRecipeData* recipe, ServingPlate* deliveredPlate) {
    return IsWaitingForOrder() && currentOrder.DeliverItem(recipe) && AfterListDelivery(deliveredPlate);
}

bool Customer::DeliverDrink(const TeaHerbData* herb) {
    return IsWaitingForOrder() && currentOrder.DeliverDrink(herb) && AfterListDelivery(nullptr);
}

bool Customer::DeliverSideDish(const SideDishData* sideDish) {
    return IsWaitingForOrder() && currentOrder.DeliverSideDish(sideDish) && AfterListDelivery(nullptr);
}

bool Customer::DeliverWasabi() {
    return IsWaitingForOrder() && currentOrder.DeliverWasabi() && AfterListDelivery(nullptr);
}

// Returns true even when items are still missing, because the delivery itself was accepted. For a
// list of three, the first two calls change nothing here; the third pays and starts the final
// meal.
bool Customer::AfterListDelivery(ServingPlate* plate) {
    if (!currentOrder.UseNewSystem() && currentOrder.IsComplete()) {
        Pay(PaymentForAll());
        Eat(plate, AfterEating::Leave);
    }
    return true;
}

int Customer::RollTip() const {
    return currentOrder.CalculateNewSystemTip(customerData->CalculateTip(TimePercent()));
}

// Both tests are needed. The flag stays set while acceptance is pending, even after the zone has
// passed, and the zone can be entered again by a later wait after the flag was cleared.
int Customer::ClaimRushBonus() {
    if (!rushBonusAvailable || !IsInRushZone()) return 0;
    if (auto* summer = SummerMechanic::Instance()) summer->ReportRushBonusEarned(this);
    return rushBonusAmount;
}

/// What the visit comes to if all that is asked for now counts as served.
int Customer::PaymentForAll() {
    int food = currentOrder.TotalPrice();
    // A current request has not been served, so its plate is added to the bill itself; a second
    // call would charge it again. Without a request the price of the item list stands.
    if (const OrderRequest* request = currentOrder.CurrentRequest()) {
        bill.CountPlate(bill.RewardTier(*request));
        food = bill.PlateTotal() + meal.UncountedPrice();
    }
    return food + RollTip() + ClaimRushBonus();
}

void Customer::Eat(ServingPlate* plate, AfterEating next) {
    currentState = CustomerState::Eating;
    afterEating = next;
    eatingTimer = eatingDuration;
    SetActive(orderBubble, false);
    if (plate) meal.Receive(*plate);
    // Counted in time left: with 2.5 seconds of eating, a draw of 0.2 gives 2.0, half a second in,
    // and 0.7 gives 0.75.
    if (setting.HasTeaLeft()) sipAt = eatingDuration * (1 - Random::Range(EARLIEST_SIP, LATEST_SIP));
    eatingPieTimer->Show();
    OnStartedEating.Raise();
}

void Customer::UpdateEating() {
    eatingTimer -= Time::Delta();
    // Runs from 0 to 1 as the time left falls: at 1.25 of 2.5 seconds the pie is half full.
    eatingPieTimer->SetProgress(InverseLerp(eatingDuration, 0, eatingTimer));
    // Holds for every frame from the sip to the end of the meal, so DrinkUp has to bear being
    // repeated.
    if (eatingTimer <= sipAt) setting.DrinkUp();
    if (eatingTimer <= 0) FinishEating();
}

void Customer::FinishEating() {
    eatingPieTimer->Hide();
    meal.ClearAway();
    // After a side dish the same order goes on. With a MaxTime of 40 the guest gets 28 seconds,
    // and as TimePercent still divides by 40, it starts at 0.7.
    if (afterEating == AfterEating::NextStep) return WaitFor(LATER_PATIENCE * MaxTime());

    const std::optional<OrderRequest> request = afterEating == AfterEating::NextRequest ? NextRequest() : std::nullopt;
    if (!request) return EnterSatisfied();
    currentOrder.SetNextRequest(*request);
    Log::Info("[Customer] {0} orders again | {1}", Name(), GetRequestDescription(&*request));
    WaitFor(LATER_PATIENCE * MaxTime());
    const auto* tickets = OrderTicketManager::Instance();
    if (OrderTicket* ticket = tickets ? tickets->GetTicket(*this) : nullptr) ticket->RefreshDisplay();
}

// Queued recipes come before generated requests. An empty result sends the guest home satisfied.
std::optional<OrderRequest> Customer::NextRequest() {
    if (HasPendingGuaranteedRecipe()) {
        const SushiRecipeData* recipe = guaranteedRecipeQueue.front();
        guaranteedRecipeQueue.pop_front();
        return OrderRequest::CreateSpecific(recipe);
    }
    const auto* counter = CustomerManager::Instance();
    return counter ? counter->GenerateContinueRequest(*this) : std::nullopt;
}

bool Customer::RewardSatisfyAndLeave() {
    if (currentState == CustomerState::Arriving || IsDeparting()) return false;
    currentOrder.Modifiers().satisfaction = 1;
    // A guest eating sushi has already been served its current request, so EnterSatisfied settles
    // that bill. Otherwise the request is paid here, and hasPaid stops the second payment.
    if (currentState != CustomerState::Eating || afterEating == AfterEating::NextStep) {
        meal.ClearAway();
        const int payment = PaymentForAll();
        Pay(payment);
        Log::Info("[Customer] REWARD SATISFACTION PAYMENT | Total: {0}", payment);
    }
    if (auto* tickets = OrderTicketManager::Instance()) tickets->RemoveTicket(*this);
    EnterSatisfied();
    return true;
}

// A guest in the middle of any meal, a side dish included, leaves satisfied; at any other point it
// leaves disappointed.
void Customer::ForceDismiss() {
    if (IsDeparting()) return;
    currentState == CustomerState::Eating ? EnterSatisfied() : EnterDisappointed();
}

void Customer::EnterSatisfied() {
    GetUp(CustomerState::Satisfied);
    OnOrderCompleted.Raise();
    if (auto* tutorial = TutorialManager::Instance()) tutorial->NotifyDirtyDish();
    SettleBill("AUTO PAYMENT");
    // Uses the same handle as the arrival, so that one slide at a time moves the guest.
    RestartRoutine(slide, Leave());
}

void Customer::EnterDisappointed() {
    GetUp(CustomerState::Disappointed);
    if (auto* summary = DaySummaryTracker::Instance()) summary->RecordOrderFailed(currentOrder.TotalPrice());
    // Plates already eaten are still paid for; a guest who had none leaves without paying.
    if (bill.HasPlates() || meal.UncountedPrice() > 0) SettleBill("DISAPPOINTED AUTO PAYMENT");
    RestartRoutine(slide, Leave());
}

// Common start of both departures. The state is set first, so IsDeparting already holds for
// whatever the calls below set off, and a further dismissal or reward is turned away.
void Customer::GetUp(CustomerState state) {
    currentState = state;
    if (ServerPlate* mat = KitchenManager::Mat()) mat->ClearRecipeGuide();
    if (auto* queue = OrderQueueManager::Instance()) queue->RemoveFromQueue(*this);
    meal.ClearAway();
    SetActive(orderBubble, false);
    SetActive(eatingPieTimer, false);
    if (TableDirtZone* table = TableDirtZone::GetZoneBySeat(seatIndex)) table->SpawnDirt();
}

void Customer::SettleBill(std::string_view kind) {
    if (hasPaid || !currentOrder.UseNewSystem()) return;
    // Plates reach the bill only once cleared away, so those still on their way are added from the
    // meal. With 30 counted and 20 under way, the plates come to 50.
    const int plates = bill.PlateTotal() + meal.UncountedPrice();
    const int total = plates + bill.PendingTip() + bill.PendingRushBonus();
    Pay(total);
    Log::Info("[Customer] {0} | Plates: {1} | Tip: {2} | Rush: {3} | TOTAL: {4}", kind, plates, bill.PendingTip(),
              bill.PendingRushBonus(), total);
}

void Customer::Pay(int amount) {
    hasPaid = true;
    Log::Info("[Customer] SpawnMoneyDrop | Customer: {0} | Seat: {1} | Amount: {2}", customerData->customerName,
              seatIndex, amount);
    bill.Pay(amount, targetPosition);
}

Routine Customer::Leave() {
    OnLeaving.Raise();
    setting.Clear();
    co_await Glide(Object(), Position() - Vec3(0, slideDistance, 0), slideAnimationDuration, {.ease = Ease::InQuad});
    // Destroying the object abandons the meal, so the guest waits below the counter until its
    // plates are gone.
    co_await WaitUntil([this] { return meal.IsClearedAway(); });
    if (auto* counter = CustomerManager::Instance()) counter->OnCustomerLeft(*this);
    Object().Destroy();
}

}  // namespace game
