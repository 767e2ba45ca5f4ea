#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The bill of the current day, which must be paid before the next one may start. Whether it is paid is not saved.
class BillManager : public Component, public StaticInstance<BillManager> {
public:
    std::vector<float> dailyBills;  ///< Yen, from day 1 on.
    bool repeatLastBill = true;     ///< Otherwise the days beyond the table are free.
    Event<> OnBillPaid;

    bool IsBillPaid() const { return isBillPaid; }
    float GetCurrentBill() const;
    bool CanAffordBill() const;
    /// True when the bill is paid afterwards. Even a bill of 0 is unpaid until this has run.
    bool TryPayBill();
    void ResetForNewDay();
    /// What was taken from the balance for the bill of the ledger's day. A game saved on that day plays it again from
    /// its start, bill and all, and so keeps this money.
    float PaidToday() const;

private:
    void OnCreate() override;

    bool isBillPaid = false;
    float paid = 0;
    int paidOnDay = 0;
};

}  // namespace game
