/*
 * Looks up the bill of the day and takes it from the ledger once. `isBillPaid` stops a second
 * charge until ResetForNewDay clears it.
 */
#include "restaurant/day/bills/bill_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/day/today.h"

namespace game {

float BillManager::GetCurrentBill() const {
    const int index = Today() - 1;
    // With three entries, day 3 reads index 2. Day 4 has no entry and gets the third again, or 0
    // without repetition.
    if (HasIndex(dailyBills, index)) return dailyBills[index];
    return repeatLastBill && !dailyBills.empty() ? dailyBills.back() : 0;
}

bool BillManager::CanAffordBill() const {
    const float bill = GetCurrentBill();
    const auto* ledger = EventDataManager::Instance();
    return bill <= 0 || (ledger && ledger->HasEnoughMoney(bill));
}

bool BillManager::TryPayBill() {
    if (isBillPaid) return true;
    if (!CanAffordBill()) return false;
    if (auto* ledger = EventDataManager::Instance()) {
        paid = std::max(GetCurrentBill(), 0.0f);
        paidOnDay = Today();
        ledger->SpendMoney(paid);
    }
    isBillPaid = true;
    OnBillPaid.Raise();
    return true;
}

void BillManager::ResetForNewDay() {
    isBillPaid = false;
    paid = 0;
    paidOnDay = 0;
}

float BillManager::PaidToday() const {
    // The day is compared as well, so yesterday's payment stops counting as soon as the day
    // changes, even before the reset.
    return isBillPaid && paidOnDay == Today() ? paid : 0;
}

void BillManager::OnCreate() {
    std::ignore = ClaimInstance();
}

}  // namespace game
