/*
 * Keeps a table of texts by key in one JSON file in the data folder. Nothing stays in memory
 * between calls: a read loads the whole file, and a change loads it, alters the copy and writes
 * the whole table back. Integers go through the text functions as decimal digits.
 */
#include "engine/storage/key_value_store.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json_record.h"

namespace engine {
namespace {

using Entries = OrderedMap<std::string, std::string>;

constexpr std::string_view FILE_NAME = "KeyValues.json";

/// A missing or damaged file holds no entries. A damaged one is moved aside, for the next write not to replace it.
Entries Load() {
    const std::string path = DataPath(FILE_NAME);
    if (!FileExists(path)) return {};
    const Result<std::string> text = ReadFile(path);
    // Read by the lenient rule, so a key whose stored value is null loads as an empty text and
    // does not spoil the file.
    const Result<Entries> entries = text ? ParseRecord<Entries>(*text) : Failure{text.Error()};
    if (entries) return *entries;
    const Result<std::string> aside = MoveDamagedFileAside(path);
    Log::Error("[KeyValueStore] {0} could not be read, so it starts afresh: {1}. {2}", path, entries.Error(),
               aside ? "It was kept as " + *aside : aside.Error());
    return {};
}

Status Store(const Entries& entries) {
    return WriteFile(DataPath(FILE_NAME), ToJson(entries).Indented());
}

}  // namespace

bool KeyValueStore::HasKey(std::string_view key) {
    return Load().Contains(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) {
    return Load().ValueOr(key, std::move(fallback));
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    // The fallback also covers a stored text that `ParseInt` finds no number in.
    return ParseInt(GetString(key)).value_or(fallback);
}

Status KeyValueStore::SetString(std::string_view key, std::string value) {
    Entries entries = Load();
    entries.Set(std::string(key), std::move(value));
    return Store(entries);
}

Status KeyValueStore::SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

Status KeyValueStore::DeleteKey(std::string_view key) {
    Entries entries = Load();
    // An unknown key counts as success and leaves the file unwritten.
    return entries.Remove(key) ? Store(entries) : Status();
}

Status KeyValueStore::DeleteAll(std::string_view keptPrefix) {
    Entries kept;
    for (const auto& [key, value] : Load()) {
        // Every text starts with the empty one, so without the first test an empty prefix would
        // keep all keys.
        if (!keptPrefix.empty() && key.starts_with(keptPrefix)) kept.Set(key, value);
    }
    return Store(kept);
}

}  // namespace engine
