#pragma once

#include <optional>

#include "common/core/base/singletons.h"
#include "common/persistence/preferences/game_data.h"
#include "common/persistence/preferences/json_player_prefs.h"
#include "common/persistence/preferences/pref_keys.h"

namespace game {

/// Owns the preferences for the whole run and seeds them on a first start. It must be created before anything that
/// reads one. Nobody caches a preference: read it when it is needed.
///
///     const float volume = Save::ReadFloat(pref_keys::MASTER_VOLUME, 1);
class Save : public Component, public StaticInstance<Save> {
public:
    /// Without a store these give the default.
    static int ReadInt(std::string_view key, int defaultValue);
    static float ReadFloat(std::string_view key, float defaultValue);
    /// Without a store these do nothing. A failed write is logged, and the value holds until the game ends.
    static void WriteInt(std::string_view key, int value);
    static void WriteFloat(std::string_view key, float value);
    static void LogIfFailed(const Status& write);

    JsonPlayerPrefs& PlayerPrefs() { return *playerPrefs; }
    GameData& Game() { return *gameData; }

    /// Every setting back to its default, and the file as a first run leaves it, which the next start reads whole.
    void ResetPreferences();
    void SaveAll();
    void CurrentGameReset();
    void SetTestData(int currentDayIndex, float currentMoney, AreaType type);
    void CheckData() const;

private:
    void OnCreate() override;
    /// As a first run does, what the file lacks of `firstTime`, `TutorialToggle` and, if asked, `Language`.
    void SeedMissing(bool withLanguage);

    std::optional<JsonPlayerPrefs> playerPrefs;
    std::optional<GameData> gameData;
};

}  // namespace game
