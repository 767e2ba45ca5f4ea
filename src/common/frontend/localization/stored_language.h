#pragma once

#include <string_view>

namespace game {

/// The language in the preferences file. Both are for before the first scene is loaded, which then owns that file.
bool HasStoredLanguage();
/// Throws `StartupError` for an unknown code, or when the file cannot be written.
void StoreLanguage(std::string_view code);

}  // namespace game
