/*
 * Both functions ask the ledger singleton afresh on each call. Without one, even a price of 0
 * counts as unaffordable.
 */
#include "restaurant/day/today.h"

#include "common/core/ledger/event_data_manager.h"

namespace game {

int Today() {
    const auto* ledger = EventDataManager::Instance();
    return ledger ? ledger->GetCurrentDay() : 1;
}

bool CanAfford(int price) {
    const auto* ledger = EventDataManager::Instance();
    return ledger && ledger->GetTotalMoneyInt() >= price;
}

}  // namespace game
