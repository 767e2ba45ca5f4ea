#include "restaurant/platform/game_platform.h"

#include "common/core/prelude.h"

namespace game {
namespace {

constexpr int FIRST = static_cast<int>(GamePlatform::Hw);
const std::vector<std::string_view> NAMES = {"Hw",       "HwOverseas", "Oppo", "Zedi",   "Google", "Toutiao", "Xm",
                                             "Mz",       "Harmony",    "HwQg", "OppoQg", "ZediQg", "Qq",      "Wx",
                                             "Bilibili", "Zfb",        "BdQg", "TtoQg",  "W4399"};

}  // namespace

std::string PlatformName(GamePlatform platform) {
    const int number = static_cast<int>(platform);
    return number >= FIRST && HasIndex(NAMES, number - FIRST) ? std::string(NAMES[number - FIRST])
                                                              : std::to_string(number);
}

std::optional<GamePlatform> ParsePlatform(std::string_view text) {
    const int index = IndexOf(NAMES, Trim(text));
    const std::optional<int> number = index >= 0 ? FIRST + index : ParseInt(text);
    return number ? std::optional(static_cast<GamePlatform>(*number)) : std::nullopt;
}

}  // namespace game
