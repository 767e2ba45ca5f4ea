/*
 * Counts an amount out in whole cents as a random list of coins and bills. `CountOut` takes random
 * steps until nothing is left, `maxCount` is reached or no allowed piece fits. Each step prefers
 * coins or bills by chance, and may swap a large coin for smaller ones. Every piece added fits in
 * what remains and is subtracted from it, so the list is never worth more than the amount.
 */
#include "vending/minigames/money/money_generator.h"

#include "engine/storage/record_reader.h"

namespace game::vending {
namespace {

/// Largest first.
using Denominations = std::vector<MoneyType>;

int Cents(MoneyType type) {
    return MoneyValueLibrary::GetValueInCents(type);
}

Denominations Fitting(const Denominations& types, int cents) {
    // Filtering keeps the order, so the first entry of the result is still the largest.
    return Filter(types, [cents](MoneyType type) { return Cents(type) <= cents; });
}

/// One amount being counted out.
class Breakdown {
public:
    // `allowed` is a copy, so sorting it leaves the settings as they were; the settings themselves
    // are held by reference and must outlive this object.
    Breakdown(int cents, const MoneySettingsSO& moneySettings)
        : settings(moneySettings), allowed(settings.allowedMoneyTypes), remaining(cents) {
        std::ranges::sort(allowed, std::greater(), Cents);
        coins = Filter(allowed, IsCoin);
        bills = Filter(allowed, IsBill);
    }

    std::vector<MoneyType> CountOut() {
        while (remaining > 0 && Count(pieces) < settings.maxCount && TakeStep()) {
        }
        // Only adds what still fits, so `minCount` is no guarantee: an amount of zero gives an
        // empty list.
        while (Count(pieces) < settings.minCount && AddLargest(allowed, remaining)) {
        }
        return pieces;
    }

private:
    /// This and the next two return whether they added anything.
    bool TakeStep() {
        const bool isCoinStep = Random::Chance(settings.coinPreferenceRatio);
        // The other kind steps in only when the chosen one is not allowed at all. If it is allowed
        // but nothing fits, the largest piece of either kind is taken: with $3 left on a bill
        // step, that is a dollar coin, if allowed.
        const bool fromCoins = isCoinStep ? !coins.empty() : bills.empty();
        const Denominations candidates = Fitting(fromCoins ? coins : bills, remaining);
        if (candidates.empty()) return AddLargest(allowed, remaining);

        if (isCoinStep && (Avoid(MoneyType::Coin1Dollar, settings.oneDollarAvoidChance, candidates) ||
                           Avoid(MoneyType::Coin50Cent, settings.fiftyCentAvoidChance, candidates))) {
            return true;
        }
        const bool takesSmaller =
            isCoinStep && Count(candidates) > 1 && Random::Chance(settings.preferSmallerCoinsRatio);
        // Index 0 is the largest. With 30 cents left and all coins allowed, that is the 25; a
        // smaller pick is one of 10, 5 and 1.
        Add(candidates[takesSmaller ? Random::Range(1, Count(candidates)) : 0]);
        return true;
    }

    /// By chance, pays a coin's worth in smaller ones.
    bool Avoid(MoneyType coin, float chance, const Denominations& candidates) {
        if (!Contains(candidates, coin) || !Random::Chance(chance)) return false;
        const Denominations smaller = Fitting(coins, Cents(coin) - 1);
        const int remainingAfter = remaining - Cents(coin);
        // With 300 cents left and a dollar avoided, the budget is 100: two 50s go in, 200 remain
        // and the loop stops.
        while (AddLargest(smaller, remaining - remainingAfter)) {
        }
        // If there is a smaller coin, at least one was added above, so the step has made progress.
        // Otherwise the caller goes on with a normal pick.
        return !smaller.empty();
    }

    bool AddLargest(const Denominations& types, int budget) {
        const Denominations fitting = Fitting(types, budget);
        if (!fitting.empty()) Add(fitting.front());
        return !fitting.empty();
    }

    void Add(MoneyType type) {
        pieces.push_back(type);
        remaining -= Cents(type);
    }

    const MoneySettingsSO& settings;
    Denominations allowed;
    Denominations coins;
    Denominations bills;
    int remaining;
    std::vector<MoneyType> pieces;
};

}  // namespace

MoneySettingsSO MoneySettingsSO::Load() {
    MoneySettingsSO settings;
    ReadRecord("data/vending/money.json", [&settings](RecordReader& in) {
        in.Optional("coinPreferenceRatio", settings.coinPreferenceRatio);
        in.Optional("preferSmallerCoinsRatio", settings.preferSmallerCoinsRatio);
        in.Optional("oneDollarAvoidChance", settings.oneDollarAvoidChance);
        in.Optional("fiftyCentAvoidChance", settings.fiftyCentAvoidChance);
        in.Optional("minCount", settings.minCount);
        in.Optional("maxCount", settings.maxCount);
        in.Required("allowedMoneyTypes", settings.allowedMoneyTypes);
        in.Check(!settings.allowedMoneyTypes.empty(), "allowedMoneyTypes", "must not be empty");
    });
    return settings;
}

std::vector<MoneyType> BreakIntoPieces(float dollars, const MoneySettingsSO& settings) {
    // Rounded, not cut off, because a float rarely holds cents exactly: 0.29 times 100 may come
    // out just below 29.
    return Breakdown(RoundToInt(dollars * 100), settings).CountOut();
}

}  // namespace game::vending
