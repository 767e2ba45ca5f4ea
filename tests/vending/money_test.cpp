/*
 * Checks how BreakIntoPieces turns a dollar amount into a list of bills and coins. One test runs a
 * table of settings against exact lists, and the other sweeps many amounts under the loaded
 * settings and compares only the totals. Both call MoneySettingsSO::Load, so a change to the
 * loaded data can change their outcome.
 */
#include <numeric>

#include "support/engine_test.h"
#include "vending/minigames/money/money_generator.h"

namespace game::vending {
namespace {

using enum MoneyType;
using Pieces = std::vector<MoneyType>;
using Breakdown = EngineTest;

TEST_F(Breakdown, FollowsTheSettings) {
    const Pieces all = MoneySettingsSO::Load().allowedMoneyTypes;
    const auto inSmallChange = [](Pieces allowed) {
        return MoneySettingsSO{.coinPreferenceRatio = 1, .oneDollarAvoidChance = 1, .allowedMoneyTypes = allowed};
    };
    const struct {
        const char* what;
        float dollars;
        MoneySettingsSO settings;
        Pieces expected;
    } cases[] = {
        {"bills, then the largest coins",
         27,
         {.coinPreferenceRatio = 0, .allowedMoneyTypes = all},
         {Bill20Dollar, Bill5Dollar, Coin1Dollar, Coin1Dollar}},
        {"an avoided dollar", 1, inSmallChange(all), {Coin50Cent, Coin50Cent}},
        {"small change passes maxCount", 1, inSmallChange({Coin1Cent, Coin1Dollar}), Pieces(100, Coin1Cent)},
        {"nothing smaller to pay with", 2, inSmallChange({Coin1Dollar}), {Coin1Dollar, Coin1Dollar}},
        {"maxCount leaves it short", 50, {.maxCount = 2, .allowedMoneyTypes = {Bill5Dollar}}, Pieces(2, Bill5Dollar)},
        {"less than a cent", 0.004f, {.allowedMoneyTypes = all}, {}},
        {"nothing allowed", 5, {}, {}},
    };
    // Whole vectors are compared, so the order of the pieces counts as well: 27 dollars must come
    // as 20, 5, 1, 1.
    for (const auto& c : cases) EXPECT_EQ(BreakIntoPieces(c.dollars, c.settings), c.expected) << c.what;
}

TEST_F(Breakdown, TheShippedSettingsCountOutEveryCent) {
    const MoneySettingsSO settings = MoneySettingsSO::Load();
    const auto add = [](int sum, MoneyType type) { return sum + MoneyValueLibrary::GetValueInCents(type); };
    // The steps go 1, 138, 275 and so on up to 29867. As 137 shares no factor with 100, these 219
    // amounts end in every number of cents from 00 to 99.
    for (int cents = 1; cents < 30000; cents += 137) {
        const Pieces pieces = BreakIntoPieces(static_cast<float>(cents) / 100, settings);
        EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0, add), cents);
    }
}

}  // namespace

}  // namespace game::vending
