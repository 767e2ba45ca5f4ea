#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "common/core/world/carry.h"
#include "restaurant/customers/orders/order_step.h"

namespace game {

class Customer;

/// A small bowl that is carried to a customer. It glows green over one who wants it and red over one who does not,
/// flies the last of the way, and is handed over on arrival.
class CondimentBowl : public Component, public ITooltipInteractable {
public:
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

protected:
    explicit CondimentBowl(OrderStepType step) : step(step) {}

    void OnCreate() override;
    void OnStart() override { home.Record(Object()); }
    /// `reach` is how near an order bubble counts as being at its customer.
    void StartCarrying(float reach);
    void ReturnHome();

    Ref<SpriteRenderer> spriteRenderer;
    HomePose home;

private:
    void OnUpdate() override;
    void OnPointerUp() override;

    /// `dish` is what the customer shows of the condiment from now on, and may be null.
    virtual void OnServed(SpriteRenderer* dish) = 0;
    /// It was dropped on a customer who does not want it now.
    virtual void OnRefused() = 0;

    Customer* FindCustomerUnderPointer() const;
    void FlyTo(Customer& customer);
    void HandOver(Customer* customer);

    OrderStepType step;
    bool isDragging = false;
    float bubbleReach = 0;
};

}  // namespace game
