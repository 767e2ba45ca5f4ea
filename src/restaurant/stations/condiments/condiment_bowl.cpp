/*
 * Takes a carried bowl from pick-up to hand-over. A derived bowl calls StartCarrying; from then on
 * each frame moves the bowl and tints it by the customer found, and the release starts a flight or
 * sends it home. The order is tested again on arrival, since the customer's wishes may have
 * changed in flight. After a successful delivery OnServed decides what becomes of the bowl, which
 * is not sent home here.
 */
#include "restaurant/stations/condiments/condiment_bowl.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "restaurant/customers/customer.h"
#include "restaurant/stations/shared/serving.h"

namespace game {

void CondimentBowl::OnCreate() {
    spriteRenderer = Object().GetOrAddComponent<SpriteRenderer>();
}

void CondimentBowl::StartCarrying(float reach) {
    isDragging = true;
    bubbleReach = reach;
}

void CondimentBowl::OnUpdate() {
    if (!isDragging) return;
    FollowPointer(Object());
    const Customer* customer = FindCustomerUnderPointer();
    spriteRenderer->SetColor(!customer                          ? colors::WHITE
                             : customer->WantsDirectExtra(step) ? colors::GREEN
                                                                : colors::RED);
}

Customer* CondimentBowl::FindCustomerUnderPointer() const {
    const Vec3 point = PointerAt();
    const auto hasItInZone = [point](const Customer& customer) { return customer.IsInDeliveryZone(point); };
    const auto hasItAtBubble = [&](const Customer& customer) { return customer.IsNearOrderBubble(point, bubbleReach); };
    // The tests run from the closest match to the loosest, so a customer right under the pointer
    // wins over one whose zone or order bubble merely lies near.
    if (auto* customer = Physics::FindAt<Customer>(Vec2(point))) return customer;
    if (auto* customer = FindFirstWhere<Customer>(hasItInZone)) return customer;
    return FindFirstWhere<Customer>(hasItAtBubble);
}

void CondimentBowl::OnPointerUp() {
    // Clearing the flag in the same step makes a release without a carry do nothing.
    if (!std::exchange(isDragging, false)) return;
    spriteRenderer->SetColor(colors::WHITE);
    Customer* customer = FindCustomerUnderPointer();
    if (customer && customer->WantsDirectExtra(step)) return FlyTo(*customer);
    // A drop on empty space is no refusal: the bowl just goes home.
    if (customer) OnRefused();
    ReturnHome();
}

void CondimentBowl::FlyTo(Customer& customer) {
    FlyToCustomer(Object(), customer, step, [bowl = Ref(*this), receiver = Ref(customer)] {
        if (bowl) bowl->HandOver(receiver);
    });
}

void CondimentBowl::HandOver(Customer* customer) {
    if (!customer || !customer->TryDeliverDirectExtra(step)) return ReturnHome();
    const GameObject* dish = customer->GetExtrasVisual(step);
    OnServed(dish ? dish->GetComponent<SpriteRenderer>() : nullptr);
}

void CondimentBowl::ReturnHome() {
    SetColliderEnabled(Object(), true);
    home.SendHome(Object());
}

}  // namespace game
