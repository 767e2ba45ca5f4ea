/*
 * Reads one language's JSON object and turns it into a table with lower-case keys. A failure is
 * logged here and ends in an empty table, so callers have no error to handle.
 */
#include "common/frontend/localization/localization_database.h"

#include "common/core/prelude.h"
#include "engine/base/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/json_record.h"

namespace game {
namespace {

using Entries = OrderedMap<std::string, std::string>;

Result<Entries> ReadEntries(const std::string& path) {
    // A missing file counts as no entries and is not logged, unlike one that fails to read or
    // parse.
    if (!FileExists(path)) return Entries();
    const Result<std::string> text = ReadFile(path);
    return text ? ParseRecord<Entries>(*text) : Failure{text.Error()};
}

}  // namespace

LocalizationDatabase::LocalizationDatabase() : folder(AssetPath("text")) {}

bool LocalizationDatabase::Exists() const {
    return FileExists(folder);
}

LocalizationDatabase::Table LocalizationDatabase::LoadTable(std::string_view languageCode) const {
    const std::string path = folder + '/' + ToLower(languageCode) + ".json";
    const Result<Entries> entries = ReadEntries(path);
    if (!entries) {
        Log::Error("[LocalizationManager] {0}: {1}", path, entries.Error());
        return {};
    }
    Table table;
    for (const auto& [english, translation] : *entries) {
        // "Start" with an empty translation is stored as "start" giving "Start". Of keys that
        // differ only in case, the later one wins.
        if (!english.empty()) table[ToLower(english)] = translation.empty() ? english : translation;
    }
    return table;
}

}  // namespace game
