/*
 * Picks the face and the rhythm of the body from the customer's state on each update. OnStart
 * finds the customer above it and notes the resting scale that the bobbing is measured from; until
 * the customer has its data, nothing moves.
 */
#include "restaurant/customers/customer_body.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_data.h"

namespace game {
namespace {

/// A squash and stretch of the whole body.
struct Bob {
    float beatsPerSecond;
    float depth;
};

constexpr Bob BREATHING{0.35f, 0.012f};
constexpr Bob FRETTING{1.4f, 0.015f};
constexpr Bob CHEWING{3, 0.03f};

}  // namespace

void CustomerBody::OnStart() {
    customer = Object().GetComponentInParent<Customer>();
    restingScale = Object().LocalScale();
}

bool CustomerBody::IsUpset() const {
    return customer->State() == CustomerState::Disappointed ||
           (customer->IsWaitingForOrder() && customer->TimePercent() < fretBelow);
}

void CustomerBody::OnUpdate() {
    const CustomerData* type = customer ? customer->Data() : nullptr;
    if (!type) return;
    const bool isEating = customer->State() == CustomerState::Eating;
    const bool isHappy = isEating || customer->State() == CustomerState::Satisfied;

    const SpritePtr& face = IsUpset() ? type->upsetSprite : isHappy ? type->happySprite : type->customerSprite;
    if (face) GetComponent<SpriteRenderer>()->sprite = face;

    const Bob bob = isEating ? CHEWING : IsUpset() ? FRETTING : BREATHING;
    // Summing up beats, rather than multiplying time by the rate, keeps the motion from jumping
    // when the rate changes.
    beats += bob.beatsPerSecond * Time::Delta();
    // At the peak of a chew, a depth of 0.03 makes the body 1.03 times as tall and 0.985 times as
    // wide.
    const float stretch = std::sin(2 * PI * beats) * bob.depth;
    Object().SetLocalScale(restingScale * Vec3(1 - stretch / 2, 1 + stretch, 1));
}

}  // namespace game
