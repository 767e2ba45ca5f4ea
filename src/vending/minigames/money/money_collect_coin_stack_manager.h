#pragma once

#include "common/core/prelude.h"
#include "vending/core/find_by.h"
#include "vending/minigames/money/money_type.h"

namespace game::vending {

struct CoinStack {
    MoneyType moneyType = MoneyType::Coin1Cent;
    Ref<GameObject> stackParent;
};

/// Where each kind of coin piles up in the collecting box.
class MoneyCollectCoinStackManager : public Component {
public:
    std::vector<CoinStack> coinStacks;

    /// Null for a type without a stack.
    GameObject* GetStackParent(MoneyType type) const {
        const CoinStack* stack = FindBy(coinStacks, &CoinStack::moneyType, type);
        return stack ? stack->stackParent.Get() : nullptr;
    }

    void DestroyCoins() const {
        for (const CoinStack& stack : coinStacks) stack.stackParent->DestroyChildren();
    }
};

}  // namespace game::vending
