#pragma once

namespace game {

/// The mood of one visit: whether the customer keeps ordering, how content it is, and what that does to the tip.
struct OrderModifiers {
    bool isPremium = false;
    int premiumMinOrders = 4;
    float premiumTipMultiplier = 2;
    bool hasContinue = false;  ///< May order again by chance.
    float continueChance = 0.5f;
    int minContinueCount = 0;  ///< Follow-up orders that are always placed.
    int maxContinueCount = 0;  ///< 0 for no bound.

    float satisfaction = 1;  ///< From 0 to 1.
    int totalOrdersPlaced = 0;
    int totalOrdersDelivered = 0;
    int correctTierCount = 0;
    int wrongTierCount = 0;
    int totalMoneyEarned = 0;

    static OrderModifiers CreateSimple() { return {}; }
    static OrderModifiers CreateWithContinue(float chance) { return {.hasContinue = true, .continueChance = chance}; }
    static OrderModifiers CreatePremium(int minOrders, float tipMultiplier, bool canContinue, float continueChance) {
        return {true, minOrders, tipMultiplier, canContinue, continueChance};
    }

    bool IsPremiumMinMet() const { return !isPremium || totalOrdersDelivered >= premiumMinOrders; }
    /// Asked after a plate has been counted. May roll the dice.
    bool ShouldContinue() const;
    int CalculateFinalTip(int baseTip) const;

    void OnOrderDelivered(int moneyEarned, bool correctTier);
    void OnCorrectTierDelivery();
    void OnWrongTierDelivery();
};

}  // namespace game
