/*
 * Adds finished orders, failed orders and delivered plates to the day's counters, raising a count
 * and its amount together, and claims the single instance on creation.
 */
#include "restaurant/day/summary/day_summary_tracker.h"

namespace game {

void DaySummaryTracker::RecordOrderCompleted(int payment) {
    ++today.ordersCompleted;
    today.moneyEarned += payment;
}

void DaySummaryTracker::RecordOrderFailed(int lostAmount) {
    ++today.ordersFailed;
    today.moneyLost += lostAmount;
}

void DaySummaryTracker::RecordPlateDelivered(PlateTier tier, int money) {
    ++today.platesDeliveredByTier[tier];
    today.earningsByTier[tier] += money;
}

void DaySummaryTracker::OnCreate() {
    std::ignore = ClaimInstance();
}

}  // namespace game
