#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

/// The translations: one file a language, `<code>.json`, each an object from English text to translated text.
class LocalizationDatabase {
public:
    /// From the English text in lower case to the text in one language.
    using Table = std::unordered_map<std::string, std::string>;

    /// The shipped translations, under `assets/text/`.
    LocalizationDatabase();
    explicit LocalizationDatabase(std::string tableFolder) : folder(std::move(tableFolder)) {}

    bool Exists() const;
    /// An empty translation stands for the English text. A file that is missing or damaged gives an empty table.
    Table LoadTable(std::string_view languageCode) const;

private:
    std::string folder;
};

}  // namespace game
