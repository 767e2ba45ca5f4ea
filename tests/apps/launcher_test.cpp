#include "apps/launcher.h"

#include <limits>

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

namespace game {
namespace {

/// A seed is the decimal number that its digits spell, whatever its leading zeros, as the refusal of any other text
/// promises.
TEST(Launcher, ASeedIsTheDecimalNumberThatItsDigitsSpell) {
    const std::pair<const char*, std::uint64_t> seeds[] = {
        {"0", 0},
        {"7", 7},
        {"010", 10},
        {"0009", 9},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
    };
    for (const auto& [text, wanted] : seeds) {
        CLI::App commandLine;
        std::uint64_t seed = 1;
        AddSeedOption(commandLine, seed, "");
        const char* arguments[] = {"game", "--seed", text};
        EXPECT_NO_THROW(commandLine.parse(std::size(arguments), arguments)) << text;
        EXPECT_EQ(seed, wanted) << text;
    }
}

}  // namespace
}  // namespace game
