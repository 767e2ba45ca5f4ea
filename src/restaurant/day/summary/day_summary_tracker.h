/*
 * Keeps the running counters of one working day behind plain getters. Gameplay code reports events
 * through the Record methods, the summary reads the totals, and ResetDay starts over.
 */
#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

/// Counts what happens during the working day, for its summary. Amounts are yen. Nothing of it is saved.
class DaySummaryTracker : public Component, public StaticInstance<DaySummaryTracker> {
public:
    // Counted as orders come in, not derived from completed plus failed, so the three figures need
    // not add up.
    int TotalOrdersReceived() const { return today.totalOrdersReceived; }
    int OrdersCompleted() const { return today.ordersCompleted; }
    int OrdersFailed() const { return today.ordersFailed; }
    int MoneyEarned() const { return today.moneyEarned; }
    int MoneyLost() const { return today.moneyLost; }
    int GetPlatesDelivered(PlateTier tier) const { return today.platesDeliveredByTier[tier]; }
    int GetEarningsByTier(PlateTier tier) const { return today.earningsByTier[tier]; }
    int DirtsCleanedCount() const { return today.dirtsCleanedCount; }
    int PlatesWashedCount() const { return today.platesWashedCount; }
    int CupsWashedCount() const { return today.cupsWashedCount; }

    void RecordNewOrder() { ++today.totalOrdersReceived; }
    void RecordOrderCompleted(int payment);
    void RecordOrderFailed(int lostAmount);
    // Feeds the per-tier figures alone. The day's moneyEarned grows through RecordOrderCompleted,
    // so a sale has to be reported to both.
    void RecordPlateDelivered(PlateTier tier, int money);
    void RecordDirtCleaned() { ++today.dirtsCleanedCount; }
    void RecordPlateWashed() { ++today.platesWashedCount; }
    void RecordCupWashed() { ++today.cupsWashedCount; }
    // Replaces the whole struct, so a counter added to it is reset without further code here.
    void ResetDay() { today = {}; }

private:
    // Give new plain fields an initial value, as ResetDay relies on it.
    struct Counters {
        int totalOrdersReceived = 0;
        int ordersCompleted = 0;
        int ordersFailed = 0;
        int moneyEarned = 0;
        int moneyLost = 0;
        PerTier<int> platesDeliveredByTier;
        PerTier<int> earningsByTier;
        int dirtsCleanedCount = 0;
        int platesWashedCount = 0;
        int cupsWashedCount = 0;
    };

    void OnCreate() override;

    Counters today;
};

}  // namespace game
