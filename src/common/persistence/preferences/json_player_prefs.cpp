#include "common/persistence/preferences/json_player_prefs.h"

#include <algorithm>

#include <fmt/core.h>

#include "common/frontend/localization/language.h"
#include "common/frontend/localization/translate.h"
#include "common/persistence/files/mini_game_storage.h"
#include "common/persistence/files/player_notes.h"
#include "common/persistence/preferences/pref_keys.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/json_record.h"

namespace game {

using engine::Status;

namespace {

/// Besides the plain forms, en-US allows a dollar sign, commas between the whole digits, a trailing sign, and
/// parentheses for a negative.
std::optional<float> ParseEnUsNumber(std::string_view stored) {
    std::string text(engine::Trim(stored));
    if (const std::size_t dollar = text.find('$'); dollar != text.npos) text.erase(dollar, 1);
    if (text.starts_with('(') && text.ends_with(')')) {
        text = '-' + text.substr(1, text.size() - 2);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        std::ranges::rotate(text, text.end() - 1);
    }
    if (text.find(',', text.find_first_of(".eE")) == text.npos) std::erase(text, ',');
    return engine::ParseFloat(text);
}

using EntryList = std::vector<JsonPlayerPrefs::PlayerPref>;

/// The keys that a first run seeds, and that every write after it holds.
constexpr std::string_view SEEDED[] = {pref_keys::FIRST_TIME, pref_keys::TUTORIAL_TOGGLE, pref_keys::LANGUAGE};

bool Holds(const EntryList& entries, std::string_view key) {
    return std::ranges::find(entries, key, &JsonPlayerPrefs::PlayerPref::key) != entries.end();
}

/// A key whose value is one of a few choices, each written as its number.
struct Choice {
    std::string_view key;
    int lowest;
    int highest;
};

/// What the game writes under the keys that it reads as a choice. Any other value was written by no game.
constexpr Choice CHOICES[] = {
    {pref_keys::FIRST_TIME, 0, 0},
    {pref_keys::TUTORIAL_TOGGLE, 0, 1},
    {pref_keys::LANGUAGE, 0, static_cast<int>(language::LangIntToCode.size()) - 1},
    {pref_keys::SCREEN_RESOLUTION_INDEX, -1, pref_keys::SCREEN_RESOLUTION_COUNT - 1},
};

/// Why the entries hold a value that no game writes under one of those keys, as read: the first entry of a key counts.
std::optional<std::string> OddChoice(const EntryList& entries) {
    for (const Choice& choice : CHOICES) {
        const auto entry = std::ranges::find(entries, choice.key, &JsonPlayerPrefs::PlayerPref::key);
        if (entry == entries.end()) continue;
        const std::optional<int> value = engine::ParseInt(entry->value);
        if (value && *value >= choice.lowest && *value <= choice.highest) continue;
        return engine::Format(R"(its {0} is "{1}", which no setting gives)", choice.key, entry->value);
    }
    return std::nullopt;
}

engine::Result<EntryList> ReadEntries(const engine::Result<std::string>& text) {
    if (!text) return engine::Failure{text.Error()};
    const auto stored = engine::ParseWholeRecord<JsonPlayerPrefs::Entries>(*text);
    if (!stored) return engine::Failure{stored.Error()};
    if (std::optional<std::string> odd = OddChoice(stored->playerPrefs)) return engine::Failure{std::move(*odd)};
    return stored->playerPrefs;
}

/// The settings in a whole file: the list of entries, each a key and a value, and every seeded key that the save
/// before holds, as no write of the game drops one.
engine::Result<EntryList> ReadWholeEntries(const StoredFile& file, const engine::Result<std::string>& text) {
    engine::Result<EntryList> entries = ReadEntries(text);
    const StoredFile previous = file.Previous();
    if (!entries || !previous.Exists()) return entries;
    const engine::Result<EntryList> before = ReadEntries(previous.ReadText());
    for (const std::string_view key : SEEDED) {
        if (before && Holds(*before, key) && !Holds(*entries, key)) {
            return engine::Failure{engine::Format("it has no {0}, which the save before holds", key)};
        }
    }
    return entries;
}

/// The language that a damaged file still shows: `"key":"Language","value":"3"`, blanks aside.
std::optional<int> LanguageShownIn(std::string_view text) {
    const auto skip = [&text](std::string_view expected) {
        const std::size_t start = text.find_first_not_of(" \t\r\n");
        if (start == text.npos || !text.substr(start).starts_with(expected)) return false;
        text.remove_prefix(start + expected.size());
        return true;
    };
    const std::string key = '"' + std::string(pref_keys::LANGUAGE) + '"';
    for (std::size_t found = text.find(key); found != text.npos; found = text.find(key)) {
        text.remove_prefix(found + key.size());
        const std::string_view rest = text;
        if (skip(",") && skip("\"value\"") && skip(":") && skip("\"")) {
            const std::optional<int> index = engine::ParseInt(text.substr(0, text.find('"')));
            if (index && language::IsKnown(*index) && text.find('"') != text.npos) return index;
        }
        text = rest;
    }
    return std::nullopt;
}

}  // namespace

JsonPlayerPrefs::JsonPlayerPrefs(std::string path)
    : file(std::move(path), true,
           [](const StoredFile& stored) { return static_cast<bool>(ReadEntries(stored.ReadText())); }) {
    if (!file.Exists()) return;
    const auto text = file.ReadText();
    // An empty storage entry stands for no file.
    if (text && text->empty() && MiniGameStorage::UseStorage()) return;
    const auto stored = ReadWholeEntries(file, text);
    if (stored) {
        playerPrefs = *stored;
        return;
    }
    const engine::Result<std::string> aside = file.MoveAside();
    engine::Log::Error("[Preferences] {0} could not be read: {1}. {2}", file.Location(), stored.Error(),
                       aside ? "It was kept as " + *aside : aside.Error());
    FallBack(text ? LanguageShownIn(*text) : std::nullopt, aside ? std::optional(*aside) : std::nullopt);
}

void JsonPlayerPrefs::FallBack(std::optional<int> languageShown, const std::optional<std::string>& keptAs) {
    const StoredFile previous = file.Previous();
    const auto before = previous.Exists() ? ReadEntries(previous.ReadText()) : engine::Failure{"there is none"};
    if (before) {
        playerPrefs = *before;
        engine::Log::Warning("[Preferences] The settings saved before came back");
    } else {
        engine::Log::Warning("[Preferences] The settings start afresh, as the save before is no help: {0}",
                             before.Error());
    }
    // The damaged file is newer than the save before.
    if (languageShown) SetEntry(pref_keys::LANGUAGE, std::to_string(*languageShown));
    // For whoever opens the file next in this run; but never over the damaged file.
    if (!playerPrefs.empty() && keptAs) {
        if (const Status written = Save(); !written) engine::Log::Error("[Preferences] {0}", written.Error());
    }
    const std::string& kept = keptAs ? *keptAs : file.Location();
    NoteForPlayer([restored = static_cast<bool>(before), name = kept.substr(kept.rfind('/') + 1)] {
        return engine::Format(restored
                                  ? T("Your settings could not be read, so those saved before them came back. The "
                                      "damaged file was kept as {0}.")
                                  : T("Your settings could not be read and start afresh. The damaged file was kept as "
                                      "{0}."),
                              name);
    });
}

std::string JsonPlayerPrefs::GetString(std::string_view key, std::string defaultValue) const {
    const PlayerPref* entry = Find(key);
    return entry ? entry->value : std::move(defaultValue);
}

int JsonPlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    return engine::ParseInt(GetString(key)).value_or(defaultValue);
}

float JsonPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    return ParseEnUsNumber(GetString(key)).value_or(defaultValue);
}

Status JsonPlayerPrefs::SetString(std::string_view key, std::string value) {
    SetEntry(key, std::move(value));
    return Save();
}

void JsonPlayerPrefs::SetEntry(std::string_view key, std::string value) {
    if (const auto entry = std::ranges::find(playerPrefs, key, &PlayerPref::key); entry != playerPrefs.end()) {
        entry->value = std::move(value);
    } else {
        playerPrefs.push_back({std::string(key), std::move(value)});
    }
}

Status JsonPlayerPrefs::SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

Status JsonPlayerPrefs::SetFloat(std::string_view key, float value) {
    return SetString(key, fmt::format("{:.7G}", value));
}

void JsonPlayerPrefs::DeleteKey(std::string_view key) {
    std::erase_if(playerPrefs, [key](const PlayerPref& entry) { return entry.key == key; });
}

Status JsonPlayerPrefs::DeleteAll() {
    playerPrefs.clear();
    return Save();
}

Status JsonPlayerPrefs::Save() const {
    return file.WriteLine(engine::ToJson(*this).Compact());
}

const JsonPlayerPrefs::PlayerPref* JsonPlayerPrefs::Find(std::string_view key) const {
    const auto entry = std::ranges::find(playerPrefs, key, &PlayerPref::key);
    return entry == playerPrefs.end() ? nullptr : &*entry;
}

}  // namespace game
