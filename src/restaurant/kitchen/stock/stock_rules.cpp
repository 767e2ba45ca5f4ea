/*
 * Works out restock amounts, prices and resulting counts from plain numbers, with no state.
 */
#include "restaurant/kitchen/stock/stock_rules.h"

#include "engine/base/math.h"

namespace game {

int CountAfterAdding(int current, int amount, int ceiling) {
    const int count = std::max(current, 0) + amount;
    return ceiling > 0 ? std::min(count, ceiling) : count;
}

RestockQuote QuoteRestock(int current, int ceiling, int batch, int batchPrice) {
    // The batch must be above 0. Ceiling 20, count 15, batch 10 at 25: the amount is 5, and 12.5
    // rounds up to 13.
    const int amount = ceiling > 0 ? std::clamp(ceiling - std::max(current, 0), 0, batch) : batch;
    return {amount, engine::CeilToInt(static_cast<float>(batchPrice * amount) / static_cast<float>(batch))};
}

}  // namespace game
