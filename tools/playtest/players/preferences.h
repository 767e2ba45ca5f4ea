#pragma once

#include <string_view>

namespace playtest {

/// Writes a language, by its code, into the preferences of the running engine's data folder. For before the start.
void StoreLanguage(std::string_view code);

}  // namespace playtest
