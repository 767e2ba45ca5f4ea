#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The language in the preferences file. Both are for before the first scene is loaded, which then owns that file.
bool HasStoredLanguage();
/// Throws `StartupError` for an unknown code. Where the file cannot be written, the language holds for this run alone.
void StoreLanguage(std::string_view code);

/// The language that `StoreLanguage` could not write, for the preferences to take when they open.
std::optional<int> UnstoredLanguage();

}  // namespace game
