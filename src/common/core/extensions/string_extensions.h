#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"

namespace game {

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);
/// For a separator of several characters. Empty parts count as parts.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

/// Changes only the letters a to z.
std::string ToUpper(std::string_view text);
/// Each word with a capital and the rest in lower case, in any alphabet that has them. Rich-text tags stay as they are.
std::string ToTitleCase(std::string_view text);

/// "SalarymanCentral" becomes "Salaryman Central".
std::string ToSpacedString(std::string_view name);
template <class Enum>
requires std::is_enum_v<Enum> std::string ToSpacedString(Enum value) {
    return ToSpacedString(engine::EnumName(value));
}

/// What follows the first underscore; the whole text when nothing does.
std::string TrimBeforeUnderscore(std::string_view text);

}  // namespace game
