#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/persistence/files/stored_file.h"

namespace game {

/// The player's settings: an ordered list of text pairs in one JSON file. Every set writes the file at once; when that
/// fails, the value still holds in memory.
class JsonPlayerPrefs {
public:
    struct PlayerPref {
        std::string key;
        std::string value;

        static void Describe(auto& self, auto member) {
            member("key", self.key);
            member("value", self.value);
        }
    };

    /// The file's form.
    struct Entries {
        std::vector<PlayerPref> playerPrefs;

        static void Describe(auto& self, auto member) { member("playerPrefs", self.playerPrefs); }
    };

    /// A missing file gives an empty store. A damaged one is kept aside, and the store holds the settings saved before
    /// it, or none, with the language that the damaged file still shows; the player is told.
    explicit JsonPlayerPrefs(std::string path);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// A value that is missing or does not parse reads as the default.
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;

    engine::Status SetString(std::string_view key, std::string value);
    engine::Status SetInt(std::string_view key, int value);
    engine::Status SetFloat(std::string_view key, float value);
    /// The file keeps the key until the next write.
    void DeleteKey(std::string_view key);
    engine::Status DeleteAll();
    engine::Status Save() const;

    static void Describe(auto& self, auto member) { member("playerPrefs", self.playerPrefs); }

private:
    /// `keptAs` is where the damaged file went, if it could be moved.
    void FallBack(std::optional<int> languageShown, const std::optional<std::string>& keptAs);
    /// Without writing the file.
    void SetEntry(std::string_view key, std::string value);
    /// A file edited by hand may hold a key twice; the first entry counts.
    const PlayerPref* Find(std::string_view key) const;

    std::vector<PlayerPref> playerPrefs;
    StoredFile file;
};

}  // namespace game
