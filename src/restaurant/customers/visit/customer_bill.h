#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

struct OrderRequest;

/// What one visit comes to, in yen, and how it is left on the counter.
class CustomerBill {
public:
    PerTier<int> tierPrices{100, 200, 300, 400};
    Template moneyDropTemplate;  ///< Without one the money goes straight to the ledger.
    Vec3 moneyDropOffset{0.5f, -0.5f, 0};

    int GetTierPrice(PlateTier tier) const { return tierPrices[tier]; }
    bool HasPlates() const { return plateCount > 0; }
    int PlateTotal() const { return plateTotal; }
    int PendingTip() const { return pendingTip; }
    int PendingRushBonus() const { return pendingRushBonus; }

    /// The tier that a request is paid at when it is granted without being served: that of the dearest fitting recipe.
    PlateTier RewardTier(const OrderRequest& request) const;
    /// Drops the money near the seat and enters it in the day's summary.
    void Pay(int amount, Vec3 seat) const;

private:
    friend class Customer;  // Only the customer it belongs to runs up the bill.

    void CountPlate(PlateTier tier);
    /// Fixed when the last request is served, and paid with the plates.
    void SetExtras(int tip, int rushBonus) {
        pendingTip = tip;
        pendingRushBonus = rushBonus;
    }
    void SpawnMoneyDrop(int amount, Vec3 seat) const;

    int pendingTip = 0;
    int pendingRushBonus = 0;
    int plateCount = 0;
    int plateTotal = 0;
};

}  // namespace game
