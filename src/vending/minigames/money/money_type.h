/*
 * Lists the kinds of money and gives their values, using the enumerator's number as the index into
 * a table.
 */
#pragma once

#include <array>
#include <cstddef>

namespace game::vending {

/// In rising order of value.
enum class MoneyType {
    Coin1Cent,
    Coin5Cent,
    Coin10Cent,
    Coin25Cent,
    Coin50Cent,
    Coin1Dollar,
    Bill5Dollar,
    Bill10Dollar,
    Bill20Dollar,
    Bill50Dollar,
    Bill100Dollar,
};

constexpr bool IsCoin(MoneyType type) {
    // Relies on every coin being declared before the first bill.
    return type <= MoneyType::Coin1Dollar;
}

constexpr bool IsBill(MoneyType type) {
    return !IsCoin(type);
}

struct MoneyValueLibrary {
    // One entry for each `MoneyType`, in the same order: `Coin25Cent` has number 3 and finds 25.
    static constexpr std::array ValuesInCents{1, 5, 10, 25, 50, 100, 500, 1000, 2000, 5000, 10000};

    static constexpr int GetValueInCents(MoneyType type) {
        const auto index = static_cast<std::size_t>(type);
        // A number outside the table, even a negative one, which the cast makes huge, is worth 0.
        return index < ValuesInCents.size() ? ValuesInCents[index] : 0;
    }
    static constexpr float GetValueInDollars(MoneyType type) { return static_cast<float>(GetValueInCents(type)) / 100; }
};

}  // namespace game::vending
