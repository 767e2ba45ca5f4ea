#pragma once

#include <array>
#include <string_view>

/// The display languages, known by the index stored in the preference "Language".
namespace game::language {

inline constexpr int ENGLISH = 0;
inline constexpr int SIMPLIFIED_CHINESE = 4;
inline constexpr int TRADITIONAL_CHINESE = 5;
inline constexpr int JAPANESE = 6;
inline constexpr int KOREAN = 7;
/// Of a first run.
inline constexpr int DEFAULT = SIMPLIFIED_CHINESE;

inline constexpr std::array<std::string_view, 13> LangIntToCode = {"en", "de", "es", "fr", "zh_s", "zh_t", "ja",
                                                                   "ko", "tr", "pt", "ru", "pl",   "it"};

constexpr bool IsKnown(int index) {
    return index >= 0 && index < static_cast<int>(LangIntToCode.size());
}

constexpr bool IsChinese(int index) {
    return index == SIMPLIFIED_CHINESE || index == TRADITIONAL_CHINESE;
}

constexpr bool IsCjk(int index) {
    return IsChinese(index) || index == JAPANESE || index == KOREAN;
}

}  // namespace game::language
