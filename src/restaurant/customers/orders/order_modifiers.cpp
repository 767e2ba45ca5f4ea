/*
 * Tallies the plates of one visit and derives from them the mood, the tip and whether another
 * order follows. OnOrderDelivered has to run before ShouldContinue, which reads its count.
 */
#include "restaurant/customers/orders/order_modifiers.h"

#include "common/core/prelude.h"

namespace game {
namespace {

constexpr float CORRECT_TIER_GAIN = 0.05f;
constexpr float WRONG_TIER_LOSS = 0.3f;
constexpr float LEAST_SATISFACTION_TO_STAY = 0.3f;

}  // namespace

bool OrderModifiers::ShouldContinue() const {
    const int followUpsServed = totalOrdersDelivered - 1;
    // The first plate is no follow-up. With a minimum of 2, the customer stays after plates one
    // and two, whatever its mood; from the third on, the later tests decide.
    if (!IsPremiumMinMet()) return true;
    if (minContinueCount > 0 && followUpsServed < minContinueCount) return true;
    if (!hasContinue) return false;
    if (maxContinueCount > 0 && followUpsServed >= maxContinueCount) return false;
    return satisfaction >= LEAST_SATISFACTION_TO_STAY && Random::Chance(continueChance);
}

int OrderModifiers::CalculateFinalTip(int baseTip) const {
    const float multiplier = isPremium ? premiumTipMultiplier : 1;
    // A base tip of 10, a multiplier of 2 and a satisfaction of 0.7 give 14.
    return RoundToInt(multiplier * static_cast<float>(baseTip) * satisfaction);
}

void OrderModifiers::OnOrderDelivered(int moneyEarned, bool correctTier) {
    ++totalOrdersDelivered;
    totalMoneyEarned += moneyEarned;
    correctTier ? OnCorrectTierDelivery() : OnWrongTierDelivery();
}

void OrderModifiers::OnCorrectTierDelivery() {
    ++correctTierCount;
    satisfaction = Clamp01(satisfaction + CORRECT_TIER_GAIN);
}

void OrderModifiers::OnWrongTierDelivery() {
    ++wrongTierCount;
    satisfaction = Clamp01(satisfaction - WRONG_TIER_LOSS);
}

}  // namespace game
