#pragma once

/// The arithmetic that ingredients and tea herbs share. A ceiling of 0 or less is no ceiling.
namespace game {

/// The count after a delivery. A negative count is a debt already paid in penalties, so it is dropped.
int CountAfterAdding(int current, int amount, int ceiling);

/// What a restock would bring and cost. The amount is 0 when the shelf is full.
struct RestockQuote {
    int amount = 0;
    int price = 0;
};

/// One batch, or as much of it as fits, at its share of the batch's price rounded up.
RestockQuote QuoteRestock(int current, int ceiling, int batch, int batchPrice);

}  // namespace game
