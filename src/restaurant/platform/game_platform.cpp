/*
 * Translates platforms to names and back through one table. Its order must follow the enum,
 * because the name at index i belongs to the number 100 + i: `Google` is 104 and stands at index
 * 4.
 */
#include "restaurant/platform/game_platform.h"

#include "common/core/prelude.h"

namespace game {
namespace {

constexpr int FIRST = static_cast<int>(GamePlatform::Hw);
/// Hosts number their platforms from 100; a number below 0 or beyond four digits names none.
constexpr int LARGEST_NUMBER = 9999;
const std::vector<std::string_view> NAMES = {"Hw",       "HwOverseas", "Oppo", "Zedi",   "Google", "Toutiao", "Xm",
                                             "Mz",       "Harmony",    "HwQg", "OppoQg", "ZediQg", "Qq",      "Wx",
                                             "Bilibili", "Zfb",        "BdQg", "TtoQg",  "W4399"};

}  // namespace

std::string PlatformName(GamePlatform platform) {
    const int number = static_cast<int>(platform);
    // A number outside the table is written as digits, which `ParsePlatform` reads back if it is
    // from 0 to 9999.
    return number >= FIRST && HasIndex(NAMES, number - FIRST) ? std::string(NAMES[number - FIRST])
                                                              : std::to_string(number);
}

std::optional<GamePlatform> ParsePlatform(std::string_view text) {
    const int index = IndexOf(NAMES, Trim(text));
    // A name wins over a number: "Harmony" is at index 8 and gives 108. "250" is no name, so it is
    // parsed and accepted without one.
    const std::optional<int> number = index >= 0 ? FIRST + index : ParseInt(text);
    if (!number || *number < 0 || *number > LARGEST_NUMBER) return std::nullopt;
    return static_cast<GamePlatform>(*number);
}

}  // namespace game
