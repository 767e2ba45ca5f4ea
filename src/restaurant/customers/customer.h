#pragma once

#include <deque>

#include "common/core/world/pie_timer.h"
#include "restaurant/customers/orders/customer_order.h"
#include "restaurant/customers/visit/customer_bill.h"
#include "restaurant/customers/visit/customer_meal.h"
#include "restaurant/customers/visit/place_setting.h"

namespace game {

class OrderBubble;
struct CustomerData;

enum class CustomerState { Arriving, WaitingForAccept, WaitingForOrder, Eating, Satisfied, Disappointed, Leaving };

/// One guest, for one visit. It slides up behind the counter, waits for its extras and then for one sushi after
/// another, and at last pays and leaves, content or out of patience.
class Customer : public Component {
public:
    using CustomerState = game::CustomerState;

    Ref<SpriteRenderer> spriteRenderer;  ///< The first one on or below the object when unset.
    Ref<GameObject> bubbleAnchor;
    Ref<GameObject> plateAnchor;  ///< For a seat that has none of its own.
    float slideDistance = 2;
    float slideAnimationDuration = 0.4f;

    Vec2 deliveryZoneOffset{0, -1.5f};
    Vec2 deliveryZoneSize{2.5f, 2};
    float deliveryAnimDuration = 0.35f;
    Ease deliveryAnimCurve = Ease::Smooth;
    ExtrasVisualConfig extrasConfig;

    float plateReceiveLerpDuration = 0.4f;
    float eatingDuration = 2.5f;
    Vec3 pieTimerOffset{0, 1.5f, 0};
    PieStyle pieTimerStyle{.size = 0.6f};
    Vec3 dirtyDishOffset{0, -1.5f, 0};
    float dirtyStackYOffset = 0.12f;
    float dirtyPlateLerpDuration = 0.4f;
    bool autoSendToDirtyStack = false;
    CustomerBill bill;

    Event<> OnArrived;
    Event<> OnOrderAccepted;
    Event<> OnOrderRejected;
    Event<> OnStartedEating;
    Event<> OnOrderCompleted;
    Event<> OnTimeUp;
    Event<> OnLeaving;

    /// Starts the visit, with an order in the item-list form. `data` must outlive the customer.
    void Initialize(const CustomerData& data, int seat, Vec3 seatPos,
                    const std::vector<const SushiRecipeData*>& orderItems, const OrderExtras& extras = {},
                    Template orderBubbleTemplate = {});
    /// Replaces the order by one in the request form, which takes over its extras.
    void SetNewSystemOrder(CustomerOrder newOrder);
    /// Recipes to ask for in turn. The first is already the first request.
    void SetGuaranteedRecipeQueue(const std::vector<const SushiRecipeData*>& recipes);
    bool HasPendingGuaranteedRecipe() const { return !guaranteedRecipeQueue.empty(); }

    CustomerState State() const { return currentState; }
    bool IsWaitingForOrder() const { return currentState == CustomerState::WaitingForOrder; }
    bool IsDeparting() const { return currentState >= CustomerState::Satisfied; }
    const CustomerOrder& Order() const { return currentOrder; }
    /// Null before `Initialize`.
    const CustomerData* Data() const { return customerData; }
    int SeatIndex() const { return seatIndex; }
    Vec3 TargetPosition() const { return targetPosition; }
    OrderBubble* Bubble() const { return orderBubble; }
    std::vector<Ref<ServingPlate>> DirtyPlateStack() const { return meal.Pile().Plates(); }
    Vec3 DirtyPilePosition() const { return meal.Pile().Base(); }

    float RemainingTime() const { return stateTimer; }
    float MaxTime() const;
    float TimePercent() const { return MaxTime() > 0 ? stateTimer / MaxTime() : 0; }

    /// Finishing within the first `zonePercent` of the patience earns the bonus.
    void SetRushOrder(bool isRush, float zonePercent, int bonusAmount);
    bool IsRushOrder() const { return isRushOrder; }
    float RushZonePercent() const { return rushZonePercent; }
    int RushBonusAmount() const { return rushBonusAmount; }
    bool RushBonusAvailable() const { return rushBonusAvailable; }
    bool IsInRushZone() const { return isRushOrder && TimePercent() > 1 - rushZonePercent; }

    /// Holds the order up for the player's yes or no.
    void AwaitAcceptance();
    void AcceptOrder();
    void RejectOrder();

    /// An accepted plate is the customer's from then on. A refusal, here and below, changes nothing.
    bool TryDeliverPlate(ServingPlate& plate);
    /// Puts a plate on the bill once it is eaten and cleared away.
    void AddPlateToBill(PlateTier tier) { bill.CountPlate(tier); }
    bool WantsDirectExtra(OrderStepType type) const;
    bool WantsDrink(const TeaHerbData* herb) const;
    bool TryDeliverDirectExtra(OrderStepType expectedType);
    bool TryDeliverDirectDrink(const TeaHerbData* herb, TeaCup* deliveredCup);
    GameObject* GetExtrasVisual(OrderStepType type) const { return setting.Visual(type); }

    bool IsInDeliveryZone(Vec3 worldPos) const;
    bool IsNearOrderBubble(Vec3 worldPos, float radius) const;
    /// Flies an item to its place; see `extrasConfig.SpotFor`. `onComplete` runs even if the item vanishes.
    void AnimateDeliveryToSelf(GameObject* item, Vec3 targetLocalOffset, float targetScale, Action onComplete);
    void AnimateDeliveryToPosition(GameObject* item, Vec3 worldTarget, float targetScale, Action onComplete);

    /// For an order in the item-list form, which is paid the moment it is complete.
    bool DeliverItem(const SushiRecipeData* recipe, ServingPlate* deliveredPlate = nullptr);
    bool DeliverDrink(const TeaHerbData* herb);
    bool DeliverSideDish(const SideDishData* sideDish);
    bool DeliverWasabi();

    /// Pays as if the current request had been served, and leaves. False while arriving or leaving.
    bool RewardSatisfyAndLeave();
    void ForceDismiss();

private:
    enum class AfterEating { NextStep, NextRequest, Leave };

    void OnUpdate() override;
    void OnDestroy() override { meal.Abandon(); }

    void Dress();
    Routine Arrive();
    void CreateBubble();
    void EnterWaitingForOrder();
    void WaitFor(float patience);
    void UpdateWaiting();
    void OpenTicketWhenDue();

    bool TryTakeSideDish(ServingPlate& plate);
    bool TryTakeSushi(ServingPlate& plate);
    void AdvanceStep();
    bool AfterListDelivery(ServingPlate* plate);
    int RollTip() const;
    int ClaimRushBonus();
    int PaymentForAll();

    void Eat(ServingPlate* plate, AfterEating next);
    void UpdateEating();
    void FinishEating();
    std::optional<OrderRequest> NextRequest();

    void EnterSatisfied();
    void EnterDisappointed();
    void GetUp(CustomerState state);
    void SettleBill(std::string_view kind);
    void Pay(int amount);
    Routine Leave();

    const CustomerData* customerData = nullptr;
    CustomerState currentState = CustomerState::Arriving;
    float stateTimer = 0;
    CustomerOrder currentOrder;
    std::deque<const SushiRecipeData*> guaranteedRecipeQueue;
    int seatIndex = -1;
    Vec3 targetPosition;
    RoutineHandle slide;
    Template bubbleTemplate;
    Ref<OrderBubble> orderBubble;

    CustomerMeal meal{*this};
    PlaceSetting setting{*this, extrasConfig};
    AfterEating afterEating = AfterEating::Leave;
    float eatingTimer = 0;
    float sipAt = 0;  ///< The cup empties when the eating timer falls to this.
    Ref<PieTimer> eatingPieTimer;
    bool hasPaid = false;

    bool isRushOrder = false;
    float rushZonePercent = 0.4f;
    int rushBonusAmount = 15;
    bool rushBonusAvailable = true;
};

}  // namespace game
