#include "common/persistence/preferences/json_player_prefs.h"

#include <algorithm>

#include <fmt/core.h>

#include "common/persistence/files/mini_game_storage.h"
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

}  // namespace

JsonPlayerPrefs::JsonPlayerPrefs(std::string path) : file(std::move(path)) {
    if (!file.Exists()) return;
    const auto text = file.ReadText();
    // An empty storage entry stands for no file.
    if (text && text->empty() && MiniGameStorage::UseStorage()) return;
    const auto stored = text ? engine::ParseRecord(*text, *this) : engine::Failure{text.Error()};
    if (stored) {
        playerPrefs = stored->playerPrefs;
        return;
    }
    const engine::Result<std::string> aside = file.MoveAside();
    engine::Log::Error("[Preferences] {0} could not be read, so the settings start afresh: {1}. {2}", file.Location(),
                       stored.Error(), aside ? "It was kept as " + *aside : aside.Error());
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
    if (const auto entry = std::ranges::find(playerPrefs, key, &PlayerPref::key); entry != playerPrefs.end()) {
        entry->value = std::move(value);
    } else {
        playerPrefs.push_back({std::string(key), std::move(value)});
    }
    return Save();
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
